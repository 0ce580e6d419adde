// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSaveFile>

namespace rubai {

// Opens a save file for writing. The new file is made beside the old one and takes its place
// when committed; where the folder takes no new file although the file itself may be written
// (a writable file in a folder the reader cannot write), the file is written over in place.
inline bool openWhole(QSaveFile& file)
{
    file.setDirectWriteFallback(true);
    return file.open(QIODevice::WriteOnly);
}

// Commits a save file only when every byte written to it reached the disk. QSaveFile keeps
// small writes in a buffer, and when the disk refuses them at the last flush (the disk is
// full) it still puts the short file in place of the old one: the reader's file would be
// lost. Flushing first, and dropping the new file when that fails, keeps the old one whole.
inline bool commitWhole(QSaveFile& file)
{
    if (!file.flush()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace rubai

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSaveFile>

namespace rubai {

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

// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/LastSpread.h"

#include "book/ReadingKeys.h"
#include "profile/SettingsFile.h"

namespace rubai {

LastSpread::LastSpread(const ReaderFolders& folders, QObject* parent) : QObject(parent), m_folders(folders)
{
    m_pause.setSingleShot(true);
    m_pause.setInterval(kWriteInterval);
    connect(&m_pause, &QTimer::timeout, this, [this] {
        if (m_written != m_wanted)
            write();
    });
}

PageNumber LastSpread::opening(int eofId)
{
    const PageNumber page = reopenedSpread(SettingsFile(m_folders).readLastSpread(), eofId);
    // Opening where the file says writes nothing: a file that says nothing stays so until
    // the reader turns a page.
    m_written = m_wanted = page;
    return page;
}

void LastSpread::remember(PageNumber page)
{
    m_wanted = page;
    if (m_written == page || m_pause.isActive())
        return;
    write();
}

void LastSpread::flush()
{
    m_pause.stop();
    if (m_written != m_wanted)
        write();
}

void LastSpread::write()
{
    // A file that cannot be written loses only the place: the book opens at the first
    // spread, as it did before it remembered one.
    SettingsFile(m_folders).writeLastSpread(QString::number(m_wanted));
    m_written = m_wanted;
    m_pause.start();
}

} // namespace rubai

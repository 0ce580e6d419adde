// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "book/SpreadNavigation.h"
#include "platform/ReaderFolders.h"

#include <QObject>
#include <QTimer>

#include <optional>

namespace rubai {

// Keeps the spread on screen in the settings file, so the book opens there next time.
// Pages turned fast (a wheel spun, a key held) cost one write a second at most; the last
// turn is written when the second is up, and at exit.
class LastSpread final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LastSpread)

public:
    LastSpread(const ReaderFolders& folders, QObject* parent);

    // The spread to open at, as the file remembers it (the first for anything it cannot be).
    PageNumber opening(int eofId);

    // The spread now on screen.
    void remember(PageNumber page);
    // Writes what is not written yet (the program is ending).
    void flush();

    static constexpr int kWriteInterval = 1000; // milliseconds

private:
    void write();

    const ReaderFolders& m_folders;
    std::optional<PageNumber> m_written; // what the file holds, as far as we know
    PageNumber m_wanted = 1;
    QTimer m_pause; // running: a write was made less than a second ago
};

} // namespace rubai

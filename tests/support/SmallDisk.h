// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <unistd.h>

namespace rubai::test {

// A tmpfs of a test's own, mounted on a folder, that can be filled up or made read-only under
// the program. Unlike a folder without write permission, a read-only disk stops root too.
// Mounting needs root and the right to mount; a test without them is skipped.
class SmallDisk
{
public:
    explicit SmallDisk(QString folder) : m_folder(std::move(folder)) {}
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;
    ~SmallDisk()
    {
        if (m_mounted)
            QProcess::execute(QStringLiteral("umount"), {QStringLiteral("-l"), m_folder});
    }

    // Mounts the disk; false where this process may not.
    bool mount(const QString& size = QStringLiteral("256k"))
    {
        m_mounted = ::geteuid() == 0 && run({QStringLiteral("-t"),
                                             QStringLiteral("tmpfs"),
                                             QStringLiteral("-o"),
                                             QStringLiteral("size=") + size,
                                             QStringLiteral("tmpfs"),
                                             m_folder});
        return m_mounted;
    }

    bool makeReadOnly() const { return run({QStringLiteral("-o"), QStringLiteral("remount,ro"), m_folder}); }

    // Writes until the disk takes no more.
    void fill() const
    {
        QFile filler(m_folder + QStringLiteral("/filler"));
        if (!filler.open(QIODevice::WriteOnly))
            return;
        const QByteArray block(4096, 'f');
        while (filler.write(block) == block.size() && filler.flush()) {
        }
    }

private:
    static bool run(const QStringList& arguments) { return QProcess::execute(QStringLiteral("mount"), arguments) == 0; }

    QString m_folder;
    bool m_mounted = false;
};

} // namespace rubai::test

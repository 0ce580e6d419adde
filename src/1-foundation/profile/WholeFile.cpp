// SPDX-License-Identifier: GPL-3.0-or-later
#include "profile/WholeFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace rubai {
namespace {

bool mayWrite(const QString& path)
{
    return ::faccessat(AT_FDCWD, QFile::encodeName(path).constData(), W_OK, AT_EACCESS) == 0;
}

QString systemError(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

QString reasonOf(const QFileDevice& file)
{
    return file.error() != QFileDevice::NoError ? file.errorString() : QString();
}

// Takes the disk room for `extra` bytes after `from` before anything is written, so that a
// full disk refuses the write while the old file is still whole. 0, or the system's error.
int takeRoom(int handle, qint64 from, qint64 extra)
{
    if (extra <= 0)
        return 0;
    if (::fallocate(handle, 0, from, extra) == 0)
        return 0;
    if (errno != EOPNOTSUPP && errno != ENOSYS)
        return errno;
    // A file system that cannot reserve: go by its free room, with a block to spare.
    struct statvfs disk
    {
    };
    if (::fstatvfs(handle, &disk) != 0)
        return errno;
    const auto free = static_cast<qint64>(disk.f_bavail) * static_cast<qint64>(disk.f_frsize);
    return free >= extra + static_cast<qint64>(disk.f_frsize) ? 0 : ENOSPC;
}

// Writes bytes at the start of the file and cuts it to their length, with no buffer between.
bool putBack(int handle, const QByteArray& bytes)
{
    qint64 done = 0;
    while (done < bytes.size()) {
        const ssize_t step = ::pwrite(handle, bytes.constData() + done, static_cast<size_t>(bytes.size() - done), done);
        if (step < 0 && errno == EINTR)
            continue;
        if (step <= 0)
            return false;
        done += step;
    }
    return ::ftruncate(handle, bytes.size()) == 0 && ::fsync(handle) == 0;
}

std::optional<QString> writeOver(const QString& path, qint64 size, const ContentWriter& write)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite | QIODevice::Unbuffered))
        return file.errorString();
    const QByteArray old = file.readAll();
    if (old.size() != file.size())
        return reasonOf(file);
    if (const int error = takeRoom(file.handle(), old.size(), size - old.size()))
        return systemError(error);
    if (file.seek(0) && write(file) && file.pos() == size && file.resize(size) && ::fsync(file.handle()) == 0)
        return std::nullopt;
    const QString reason = reasonOf(file);
    putBack(file.handle(), old);
    return reason;
}

} // namespace

std::optional<QString> replaceFile(const QString& path, qint64 size, const ContentWriter& write, InPlace inPlace)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        const QFileInfo target(path);
        if (inPlace == InPlace::WhenFolderRefuses && target.isFile() && !mayWrite(target.absolutePath()) &&
            mayWrite(path))
            return writeOver(path, size, write);
        return file.errorString();
    }
    // QSaveFile keeps small writes in a buffer, and when the disk refuses them at the last
    // flush it still puts the short file in place of the old one: flushing first, and
    // dropping the new file when that fails, keeps the old one whole.
    if (!write(file) || !file.flush()) {
        const QString reason = reasonOf(file);
        file.cancelWriting();
        return reason;
    }
    if (!file.commit())
        return file.errorString();
    return std::nullopt;
}

std::optional<QString> replaceFile(const QString& path, const QByteArray& bytes, InPlace inPlace)
{
    return replaceFile(
        path, bytes.size(), [&bytes](QIODevice& device) { return device.write(bytes) == bytes.size(); }, inPlace);
}

} // namespace rubai

// SPDX-License-Identifier: GPL-3.0-or-later
#include "FuzzFiles.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace fuzz {

QString scratchPath(const QString& name)
{
    // In memory where the system has it: a fuzzer writes these files thousands of times a
    // second, and the writers under test sync what they write.
    static const QTemporaryDir folder(
        QFileInfo(QStringLiteral("/dev/shm")).isWritable() ? QStringLiteral("/dev/shm/rubai-fuzz-XXXXXX") : QString());
    if (!folder.isValid())
        fail("no temporary folder");
    return folder.filePath(name);
}

void putFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        fail("cannot write the scratch file", path);
}

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        fail("cannot read the scratch file", path);
    return file.readAll();
}

void fail(const char* what, const QString& detail)
{
    std::fprintf(stderr, "FUZZ FINDING: %s\n%s\n", what, detail.toUtf8().constData());
    std::fflush(stderr);
    std::abort();
}

} // namespace fuzz

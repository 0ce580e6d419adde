// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the targets that read files share: a folder of this process's own, and a way to stop
// the run on a broken promise so libFuzzer keeps the input.

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

namespace fuzz {

// A path inside this process's own temporary folder, removed when the process ends.
QString scratchPath(const QString& name);

// Puts bytes into the file at path, replacing what was there.
void putFile(const QString& path, const QByteArray& bytes);
QByteArray fileBytes(const QString& path);

// Reports what went wrong and aborts: libFuzzer saves the input as a crash.
[[noreturn]] void fail(const char* what, const QString& detail = {});

inline QByteArray bytesOf(const std::uint8_t* data, std::size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

} // namespace fuzz

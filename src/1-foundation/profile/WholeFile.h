// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

class QIODevice;

namespace rubai {

// Where the folder takes no new file but the file itself may be written (a writable file in a
// folder the reader cannot write), a file may still be replaced by writing over it.
enum class InPlace { Never, WhenFolderRefuses };

// Puts the new contents on a device; false when they did not all go.
using ContentWriter = std::function<bool(QIODevice& device)>;

// Replaces the file at path with `size` bytes that `write` puts down. The new file is written
// beside the old one and takes its place only once all of it reached the disk, so a failure,
// a crash or a kill part-way leaves the old file as it was. Written in place (where allowed),
// the room is taken on the disk before a byte of the old file is touched, and the old bytes
// are put back if the write fails all the same; only a kill in mid-write can leave it mixed.
// Nothing on success, else what went wrong for the reader; empty when `write` gave up
// without a system error.
std::optional<QString> replaceFile(const QString& path, qint64 size, const ContentWriter& write, InPlace inPlace);
std::optional<QString> replaceFile(const QString& path, const QByteArray& bytes, InPlace inPlace);

} // namespace rubai

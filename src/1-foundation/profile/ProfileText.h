// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

namespace rubai {

// Profile files written by other systems come in Windows-1251; ours are UTF-8. A line is
// read as UTF-8 when its bytes are valid UTF-8, and as Windows-1251 otherwise, so a file
// that mixes both (an old file we have since written to) still reads right.
QString decodeProfileLine(const QByteArray& bytes);

// Windows-1251 bytes to text.
QString decodeWindows1251(const QByteArray& bytes);

} // namespace rubai

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace rubai {

// The number a text begins with, read the forgiving way the reader's entries are read:
// blanks, tabs and line feeds are skipped wherever they stand; then an optional sign,
// digits, a decimal point (always '.') with digits and an exponent (E or D) are taken as far
// as they form a number; "&H" and "&O" start hexadecimal and octal digits. A text that does
// not begin with a number is worth 0.
double leadingNumber(const QString& text);

} // namespace rubai

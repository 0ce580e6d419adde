// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace rubai {

inline constexpr int kVersionMajor = 2;
inline constexpr int kVersionMinor = 4;

// "Tarvil Рубаи": the name message boxes show when they have no title of their own.
inline QString productName() { return QStringLiteral("Tarvil Рубаи"); }

// The main window's caption in the book view, and what a second copy looks for.
inline QString programTitle()
{
    return productName() + QLatin1Char(' ') + QString::number(kVersionMajor) + QLatin1Char('.') +
           QString::number(kVersionMinor);
}

} // namespace rubai

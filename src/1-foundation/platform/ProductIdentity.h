// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Version.h"

#include <QString>

namespace rubai {

// "Tarvil Рубаи": the name message boxes show when they have no title of their own.
inline QString productName() { return QStringLiteral("Tarvil Рубаи"); }

// "2.4": major and minor version, as the title and the About view show it.
inline QString versionText()
{
    return QString::number(kVersionMajor) + QLatin1Char('.') + QString::number(kVersionMinor);
}

// The main window's caption in the book view, and what a second copy looks for.
inline QString programTitle() { return productName() + QLatin1Char(' ') + versionText(); }

// The contact details of the About view are settings of the build.
inline QString projectWebAddress() { return QStringLiteral(RUBAI_WEB_URL); }
inline QString authorsFirstMailAddress() { return QStringLiteral(RUBAI_MAIL_TO); }
inline QString authorsSecondMailAddress() { return QStringLiteral(RUBAI_MAIL_BCC); }

} // namespace rubai

// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/TextLayouts.h"

namespace rubai {
namespace {

// Composes the strings a save needs, the file's content and its path, purely from the arguments,
// without touching the disk.
const QString kLineEnd = QStringLiteral("\r\n");

QString numberLine(int page) { return QLatin1Char(' ') + QString::number(page) + QLatin1Char(' ') + kLineEnd; }

} // namespace

QString spreadFileText(int leftPage, const QString& leftText, const QString& rightText)
{
    // The first of the three line ends closes the left text's last line; only the other two show
    // as empty lines.
    return numberLine(leftPage) + leftText + kLineEnd + kLineEnd + kLineEnd + numberLine(leftPage + 1) + rightText +
           kLineEnd;
}

QString transcriptFileText(const QString& transcript) { return transcript + kLineEnd; }

QString savedFilePath(const QString& chosenPath) { return chosenPath + QStringLiteral(".txt"); }

} // namespace rubai

// SPDX-License-Identifier: GPL-3.0-or-later
// Prints how wide each character of the book's alphabet is in the page face at the size the
// book opens with, for tools/make-standin-edition.py, which keeps only verse lines that fit
// the page unbroken.  Run it through tools/measure-page-face.
#include "widgets/TextFace.h"

#include <QFont>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QScreen>
#include <QTextStream>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    rubai::registerTextFace();
    // The book opens at 14 pt unless the reader chose another size.
    QFont font(rubai::textFaceName());
    font.setPointSizeF(14);
    font.setBold(true);
    const QFontMetricsF metrics(font);

    QString alphabet;
    for (char16_t c = 0x20; c < 0x7F; ++c)
        alphabet += QChar(c);
    for (char16_t c = 0x0410; c <= 0x044F; ++c)
        alphabet += QChar(c);
    alphabet += QChar(u'Ё');
    alphabet += QChar(u'ё');

    QTextStream out(stdout);
    out << "# The page face (" << QFontInfo(font).family() << ", bold) at " << font.pointSizeF() << " pt and "
        << app.primaryScreen()->logicalDotsPerInchY() << " dpi: code point (hex) and width in pixels.\n";
    for (QChar c : alphabet)
        out << Qt::hex << int(c.unicode()) << Qt::dec << ' ' << QString::number(metrics.horizontalAdvance(c), 'f', 3)
            << '\n';
    return 0;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/BookLayout.h"

#include <QFrame>

namespace rubai::book_layout {

// Makes the fonts and dividing lines for the book picture, turning twips into pixels as each line
// is placed.
QFont textFont(double points, bool bold)
{
    QFont font(textFaceName());
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QFrame* separatorLine(QWidget* parent, const char* name, int left, int right, int y)
{
    auto* line = new QFrame(parent);
    line->setObjectName(QLatin1String(name));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    line->setLineWidth(1);
    // From 720 to 4680 the width is 3960 twips; the height is already in pixels.
    line->setGeometry(twipsToPixels(left), twipsToPixels(y), twipsToPixels(right - left), 1);
    return line;
}

} // namespace rubai::book_layout

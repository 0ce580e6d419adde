// SPDX-License-Identifier: GPL-3.0-or-later
#include "menu/Sidebar.h"

#include <QLinearGradient>
#include <QPainter>
#include <QtMath>

namespace rubai {

// Measures the menu's side strip and makes its picture: paintCaption draws the title on a level
// gradient, and turnCaption gives that image a quarter turn so the title reads upward.
double sidebarLength(int mainCount, int submenuCount, int rowHeight, int separatorHeight)
{
    // With counts 16 and 2, rows of 20 and separators of 9: 13 * 20 + 18 = 278.
    return static_cast<double>(mainCount - submenuCount - 1) * rowHeight + 2.0 * separatorHeight;
}

QImage paintCaption(const QString& title, int length, const CaptionStyle& style, qreal devicePixelRatio)
{
    const QRect area(0, 0, length + 1, kSidebarThickness);
    QImage caption(
        qCeil(area.width() * devicePixelRatio), qCeil(area.height() * devicePixelRatio), QImage::Format_RGB32);
    // Set before the painter starts, so the drawing below stays in logical units while the image
    // holds device pixels.
    caption.setDevicePixelRatio(devicePixelRatio);
    QPainter painter(&caption);
    QLinearGradient gradient(0, 0, area.width(), 0);
    gradient.setColorAt(0, style.activeCaption);
    gradient.setColorAt(1, style.gradientCaption);
    painter.fillRect(area, gradient);
    painter.setFont(style.smallCaptionFont);
    painter.setPen(style.captionText);
    painter.drawText(area.adjusted(4, 0, -2, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, title);
    return caption;
}

QImage turnCaption(const QImage& caption)
{
    const int last = caption.width() - 1;
    QImage turned(caption.height(), caption.width(), QImage::Format_RGB32);
    turned.setDevicePixelRatio(caption.devicePixelRatio());
    // The left column becomes the bottom row: in an image 3 wide, x = 0 lands in row 2 and x = 2
    // in row 0.
    for (int x = 0; x <= last; ++x)
        for (int y = 0; y < caption.height(); ++y)
            turned.setPixel(y, last - x, caption.pixel(x, y));
    return turned;
}

} // namespace rubai

// SPDX-License-Identifier: GPL-3.0-or-later
#include "menu/Sidebar.h"

#include <QLinearGradient>
#include <QPainter>

namespace rubai {

// Works out how long a menu's side strip is and paints its caption. The title is first drawn lying
// flat on a gradient, then turned a quarter anticlockwise, so that it reads from bottom to top.
double sidebarLength(int mainCount, int submenuCount, int rowHeight, int separatorHeight)
{
    // For example, 10 items with 2 in the submenu, rows of 20 and separators of 8 give 7 * 20 + 16
    // = 156.
    return static_cast<double>(mainCount - submenuCount - 1) * rowHeight + 2.0 * separatorHeight;
}

QImage paintCaption(const QString& title, int length, const CaptionStyle& style)
{
    // One pixel longer than asked, so columns run from 0 to length inclusive; turnCaption takes
    // that extra pixel off again.
    QImage caption(length + 1, kSidebarThickness, QImage::Format_RGB32);
    QPainter painter(&caption);
    QLinearGradient gradient(0, 0, caption.width(), 0);
    gradient.setColorAt(0, style.activeCaption);
    gradient.setColorAt(1, style.gradientCaption);
    painter.fillRect(caption.rect(), gradient);
    painter.setFont(style.smallCaptionFont);
    painter.setPen(style.captionText);
    painter.drawText(caption.rect().adjusted(4, 0, -2, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                     title);
    return caption;
}

QImage turnCaption(const QImage& caption)
{
    const int length = caption.width() - 1;
    QImage turned(caption.height(), caption.width(), QImage::Format_RGB32);
    // With length 100, pixel (0, 5) lands at (5, 100) and pixel (100, 5) at (5, 0).
    for (int x = 0; x <= length; ++x)
        for (int y = 0; y < caption.height(); ++y)
            turned.setPixel(y, length - x, caption.pixel(x, y));
    return turned;
}

} // namespace rubai

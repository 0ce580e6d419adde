// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/RegionFromPicture.h"

#include <QPainter>

namespace rubai {

// Turns a picture into a window region and flattens a picture onto black.
QRegion RegionFromPicture(const QImage& picture, QRgb transparent)
{
    const QImage pixels = picture.convertToFormat(QImage::Format_RGB32);
    // Alpha is masked off here and in each comparison, because RGB32 pixels carry 0xFF there and
    // the key may not.
    const QRgb cut = transparent & 0xFFFFFFu;
    const int cols = pixels.width();
    QRegion region;
    for (int y = 0; y < pixels.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
        int x = 0;
        while (x < cols) {
            while (x < cols && (row[x] & 0xFFFFFFu) == cut)
                ++x;
            if (x >= cols)
                break;
            // With six columns and pixels 2 to 4 visible, start is 2, x stops at 5 and the run is
            // 3 wide.
            const int start = x;
            while (x < cols && (row[x] & 0xFFFFFFu) != cut)
                ++x;
            region += QRect(start, y, x - start, 1);
        }
    }
    return region;
}

QImage onBlackGround(const QImage& picture)
{
    // A new QImage has uninitialised pixels, hence the fill before painting.
    QImage ground(picture.size(), QImage::Format_RGB32);
    ground.fill(Qt::black);
    QPainter painter(&ground);
    painter.drawImage(0, 0, picture);
    return ground;
}

} // namespace rubai

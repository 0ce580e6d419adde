// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/RegionFromPicture.h"

#include <QPainter>

#include <algorithm>
#include <vector>

namespace rubai {

namespace {

// Adds the runs of shown points of row y: shown(x) tells whether point x of cols is shown.
template <typename Shown> void addRuns(QRegion& region, int y, int cols, Shown shown)
{
    // With points 0 1 1 0 1, where 1 is shown, the row gives two rectangles: two wide at x = 1 and
    // one wide at x = 4.
    int x = 0;
    while (x < cols) {
        while (x < cols && !shown(x))
            ++x;
        if (x >= cols)
            break;
        const int start = x;
        while (x < cols && shown(x))
            ++x;
        region += QRect(start, y, x - start, 1);
    }
}

} // namespace

QRegion RegionFromPicture(const QImage& picture, QRgb transparent)
{
    // One 32-bit word per pixel lets the scan lines below be read as QRgb; the top byte is masked
    // off before colours are compared.
    const QImage pixels = picture.convertToFormat(QImage::Format_RGB32);
    const QRgb cut = transparent & 0xFFFFFFu;
    // A fractional ratio is rounded, so 1.5 counts as 2, and the floor of 1 keeps the divisions
    // below valid.
    const int n = std::max(1, qRound(picture.devicePixelRatio()));
    QRegion region;
    if (n == 1) {
        for (int y = 0; y < pixels.height(); ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
            addRuns(region, y, pixels.width(), [&](int x) { return (row[x] & 0xFFFFFFu) != cut; });
        }
        return region;
    }
    // Each point covers n x n pixels; count the visible ones, a row of points at a time.
    const int cols = pixels.width() / n;
    std::vector<int> visible(static_cast<std::size_t>(cols));
    for (int y = 0; y < pixels.height() / n; ++y) {
        std::fill(visible.begin(), visible.end(), 0);
        for (int dy = 0; dy < n; ++dy) {
            const auto* row = reinterpret_cast<const QRgb*>(pixels.constScanLine(y * n + dy));
            // Stops at the last whole point: a width of 5 at n = 2 gives 2 columns, and pixel 4
            // would index past the end of visible.
            for (int x = 0; x < cols * n; ++x)
                visible[static_cast<std::size_t>(x / n)] += (row[x] & 0xFFFFFFu) != cut ? 1 : 0;
        }
        // Doubling avoids a fraction when n * n is odd: at n = 3 five visible pixels pass (10 >=
        // 9), four do not.
        addRuns(region, y, cols, [&](int x) { return 2 * visible[static_cast<std::size_t>(x)] >= n * n; });
    }
    return region;
}

QImage onBlackGround(const QImage& picture)
{
    QImage ground(picture.size(), QImage::Format_RGB32);
    // Must precede the painter: on a ground of ratio 1, a picture of ratio 2 would be drawn at
    // half its size.
    ground.setDevicePixelRatio(picture.devicePixelRatio());
    ground.fill(Qt::black);
    QPainter painter(&ground);
    painter.drawImage(0, 0, picture);
    return ground;
}

QImage cutAlongShape(const QImage& picture, QRgb transparent)
{
    QImage cut = picture.convertToFormat(QImage::Format_ARGB32);
    const QRgb clear = transparent & 0xFFFFFFu;
    for (int y = 0; y < cut.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(cut.scanLine(y));
        for (int x = 0; x < cut.width(); ++x)
            row[x] = (row[x] & 0xFFFFFFu) == clear ? 0u : (row[x] | 0xFF000000u);
    }
    return cut;
}

} // namespace rubai

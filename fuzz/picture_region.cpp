// SPDX-License-Identifier: GPL-3.0-or-later
// The shaped window's region: for any small picture, in any of the pixel formats a picture
// file may load as, the region holds exactly the pixels whose colour is not the transparent
// one, and the picture on a black ground keeps its size.
//
// Input: width, height, format and the transparent colour in the first bytes, then pixels.

#include "app/RegionFromPicture.h"

#include <QImage>
#include <QRegion>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

[[noreturn]] void fail(const char* what, const QImage& picture)
{
    std::fprintf(stderr,
                 "FUZZ FINDING: %s (%dx%d, format %d)\n",
                 what,
                 picture.width(),
                 picture.height(),
                 static_cast<int>(picture.format()));
    std::abort();
}

constexpr std::array kFormats = {
    QImage::Format_RGB32,
    QImage::Format_ARGB32,
    QImage::Format_ARGB32_Premultiplied,
    QImage::Format_Indexed8,
    QImage::Format_Mono,
    QImage::Format_RGB888,
    QImage::Format_RGB16,
    QImage::Format_Grayscale8,
    QImage::Format_RGBA8888,
};
constexpr int kLargestSide = 40;

QImage pictureFrom(const std::uint8_t* data, std::size_t size)
{
    const int width = data[0] % (kLargestSide + 1);
    const int height = data[1] % (kLargestSide + 1);
    const QImage::Format format = kFormats[data[2] % kFormats.size()];
    data += 6;
    size -= 6;
    QImage picture(width, height, format);
    if (picture.isNull())
        return picture;
    if (format == QImage::Format_Indexed8 || format == QImage::Format_Mono) {
        // A colour table from the pixel bytes, so indexed pictures carry any colours.
        const int colours = format == QImage::Format_Mono ? 2 : 16;
        QList<QRgb> table;
        for (int i = 0; i < colours; ++i) {
            QRgb colour = 0;
            for (int b = 0; b < 4; ++b) {
                const std::size_t at = static_cast<std::size_t>(i * 4 + b);
                colour = (colour << 8) | (at < size ? data[at] : 0u);
            }
            table.append(colour);
        }
        picture.setColorTable(table);
    }
    std::size_t at = 0;
    for (int y = 0; y < height; ++y) {
        uchar* line = picture.scanLine(y);
        const auto bytes = static_cast<std::size_t>(picture.bytesPerLine());
        for (std::size_t x = 0; x < bytes; ++x, ++at)
            line[x] = size == 0 ? 0 : data[at % size];
        if (format == QImage::Format_Indexed8)
            for (std::size_t x = 0; x < bytes; ++x)
                line[x] %= 16;
    }
    return picture;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 6)
        return 0;
    const QRgb transparent = qRgb(data[3], data[4], data[5]);
    const QImage picture = pictureFrom(data, size);
    const QRegion region = rubai::RegionFromPicture(picture, transparent);
    const QImage plain = picture.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < plain.height(); ++y)
        for (int x = 0; x < plain.width(); ++x) {
            const bool visible = (plain.pixel(x, y) & 0xFFFFFFu) != (transparent & 0xFFFFFFu);
            if (region.contains(QPoint(x, y)) != visible)
                fail("the region and the picture disagree", picture);
        }
    if (!picture.rect().contains(region.boundingRect()) && !region.isEmpty())
        fail("the region reaches past the picture", picture);
    if (rubai::onBlackGround(picture).size() != picture.size())
        fail("the picture on black changed size", picture);
    return 0;
}

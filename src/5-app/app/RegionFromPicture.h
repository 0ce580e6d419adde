// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QRegion>

namespace rubai {

// The shape of a window cut along a picture: every pixel whose colour differs from
// transparent (compared as a whole 24-bit colour, so near-black stays) belongs to it.
// The region is built row by row from runs of visible pixels, each a rectangle one pixel
// high, in the picture's device-independent pixels, as a window's mask is: of a picture of
// ratio 2 a point belongs to the shape when at least two of its four pixels are visible.
QRegion RegionFromPicture(const QImage& picture, QRgb transparent);

// What a picture looks like on a black ground: transparent parts turn black. The ground has
// the picture's size and pixel ratio.
QImage onBlackGround(const QImage& picture);

// The picture as its shape shows it: the pixels of the transparent colour see-through, every
// other one opaque, so a translucent window painting it matches the region above pixel for pixel.
QImage cutAlongShape(const QImage& picture, QRgb transparent);

} // namespace rubai

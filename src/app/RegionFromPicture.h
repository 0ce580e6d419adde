// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QRegion>

namespace rubai {

// The shape of a window cut along a picture: every pixel whose colour differs from
// transparent (compared as a whole 24-bit colour, so near-black stays) belongs to it.
// The region is built row by row from runs of visible pixels, each a rectangle one pixel
// high, in the picture's own pixel coordinates.
QRegion RegionFromPicture(const QImage& picture, QRgb transparent);

// What a picture looks like on a black ground: transparent parts turn black.
QImage onBlackGround(const QImage& picture);

} // namespace rubai

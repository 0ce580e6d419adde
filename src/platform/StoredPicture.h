// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QString>

namespace rubai {

// A picture the build stored as plain pixels in the program's resources (tools/picture_to_raw):
// the image lies over the program's read-only data, without decoding or copying. A null
// image when the resource is missing or not in that form.
QImage storedPicture(const QString& resourcePath);

// The pictures come in two sets: one pixel to a point, and a twin drawn at twice the
// resolution ("NAME@2x.EXT") for screens that show more than one pixel to a point. Only such
// a screen opens the twins, so an ordinary one reads nothing more than before.
int pictureDensity(qreal devicePixelRatio);
QString pictureAtDensity(const QString& resourcePath, int density);

// The stored picture for a screen of this pixel ratio, marked with its density so that it
// lays out at the size of the ordinary one; the ordinary one if the twin is missing. The
// twin is a copy (Qt copies an image over read-only data to mark it), which only a finer
// screen pays for.
QImage storedPicture(const QString& resourcePath, qreal devicePixelRatio);

} // namespace rubai

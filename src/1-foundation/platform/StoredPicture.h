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
// resolution ("NAME@2x.EXT") for screens that show more than one pixel to a point.
int pictureDensity(qreal devicePixelRatio);
QString pictureAtDensity(const QString& resourcePath, int density);

// The twins live in a resource file of their own beside the program (pictures@2x.rcc),
// mapped the first time this is called; an ordinary screen never calls it, so its start
// neither reads nor maps them. False when the file is missing: the ordinary set serves.
bool openFinerPictures();

// The stored picture for a screen of this pixel ratio, marked with its density so that it
// lays out at the size of the ordinary one; the ordinary one if the twin is missing. The
// twin is a copy (Qt copies an image over read-only data to mark it), which only a finer
// screen pays for.
QImage storedPicture(const QString& resourcePath, qreal devicePixelRatio);

} // namespace rubai

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QString>

namespace rubai {

// A picture the build stored as plain pixels in the program's resources (tools/picture_to_raw):
// the image lies over the program's read-only data, without decoding or copying. A null
// image when the resource is missing or not in that form.
QImage storedPicture(const QString& resourcePath);

} // namespace rubai

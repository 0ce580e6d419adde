// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Pointer.h"

#include "platform/StoredPicture.h"

#include <QPixmap>

namespace rubai {
namespace {

constexpr int kPointerHotSpotX = 10;
constexpr int kPointerHotSpotY = 1;

} // namespace

QCursor linkPointer()
{
    const QPixmap picture = QPixmap::fromImage(storedPicture(QStringLiteral(":/images/pointer.raw")));
    if (picture.isNull())
        return QCursor(Qt::PointingHandCursor);
    // The hot spot sits on the tip of the pointing finger.
    return QCursor(picture, kPointerHotSpotX, kPointerHotSpotY);
}

} // namespace rubai

// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/Pointer.h"

#include "platform/StoredPicture.h"

#include <QGuiApplication>
#include <QPixmap>

namespace rubai {
namespace {

constexpr int kPointerHotSpotX = 10;
constexpr int kPointerHotSpotY = 1;

} // namespace

QCursor linkPointer()
{
    // The finest screen the pointer may cross decides, as it does for the desktop's own.
    const QPixmap picture = QPixmap::fromImage(
        storedPicture(QStringLiteral(":/images/pointer.raw"), qGuiApp->devicePixelRatio()));
    if (picture.isNull())
        return QCursor(Qt::PointingHandCursor);
    // The hot spot sits on the tip of the pointing finger. Qt takes it in points, but its X11
    // platform (Qt 6.4) hands it to the X server unconverted beside the picture's own pixels,
    // so there it is given in those pixels.
    const int pixelsToPoint =
        QGuiApplication::platformName() == QLatin1String("xcb") ? qRound(picture.devicePixelRatio()) : 1;
    return QCursor(picture, kPointerHotSpotX * pixelsToPoint, kPointerHotSpotY * pixelsToPoint);
}

} // namespace rubai

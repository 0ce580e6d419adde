// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/Pointer.h"

#include "platform/StoredPicture.h"
#include "widgets/WindowSystem.h"

#include <QApplication>
#include <QPixmap>
#include <QPointer>
#include <QWidget>

namespace rubai {
namespace {

constexpr int kPointerHotSpotX = 10;
constexpr int kPointerHotSpotY = 1;

// Follows the widget under the pointer, and hands its pointer to each tip window that shows.
class TipPointer final : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!watched->isWidgetType())
            return false;
        auto* widget = static_cast<QWidget*>(watched);
        switch (event->type()) {
        case QEvent::Enter: // the innermost widget is entered last
            if (widget->windowType() != Qt::ToolTip)
                m_under = widget;
            break;
        case QEvent::Leave:
            if (widget == m_under)
                m_under = widget->isWindow() ? nullptr : widget->parentWidget();
            break;
        case QEvent::Show:
            if (widget->isWindow() && widget->windowType() == Qt::ToolTip && m_under)
                widget->setCursor(m_under->cursor());
            break;
        default: break;
        }
        return false;
    }

private:
    QPointer<QWidget> m_under;
};

} // namespace

void keepPointerUnderTips(QApplication& application)
{
    if (onWayland())
        handTipsThePointerUnderIt(application);
}

void handTipsThePointerUnderIt(QApplication& application)
{
    application.installEventFilter(new TipPointer(&application));
}

QCursor linkPointer()
{
    // The finest screen the pointer may cross decides, as it does for the desktop's own.
    const QPixmap picture =
        QPixmap::fromImage(storedPicture(QStringLiteral(":/images/pointer.raw"), qGuiApp->devicePixelRatio()));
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

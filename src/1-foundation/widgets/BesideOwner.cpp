// SPDX-License-Identifier: GPL-3.0-or-later
// The window side of the placement beside the owner; the rule itself needs no window.
#include "widgets/BesidePlacement.h"

#include "widgets/WindowSystem.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>

namespace rubai {
namespace {

void placeBesideOwner(QWidget* window)
{
    const QWidget* owner = window->parentWidget() ? window->parentWidget()->window() : nullptr;
    // A Wayland compositor places a dialog beside or over its owner itself, and ignores a move.
    if (!owner || !owner->isVisible() || !owner->screen() || onWayland())
        return;
    // The window has no frame of its own before its first showing: it will get one like the
    // owner's, from the same window manager.
    const QRect ownerFrame = owner->frameGeometry();
    const QRect ownerInside = owner->geometry();
    const QMargins frame(ownerInside.left() - ownerFrame.left(),
                         ownerInside.top() - ownerFrame.top(),
                         ownerFrame.right() - ownerInside.right(),
                         ownerFrame.bottom() - ownerInside.bottom());
    const std::optional<QPoint> at =
        besideOwner(ownerFrame, window->size().grownBy(frame), owner->screen()->availableGeometry());
    // A moved dialog is not centred over its owner again as it shows.
    if (at)
        window->move(*at);
}

// Places the window as it is about to show, before a dialog centres itself over its owner.
class BesideOwnerOnShow final : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && !event->spontaneous())
            placeBesideOwner(static_cast<QWidget*>(watched));
        return false;
    }
};

} // namespace

void openBesideOwner(QWidget* window) { window->installEventFilter(new BesideOwnerOnShow(window)); }

} // namespace rubai

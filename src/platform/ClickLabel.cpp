// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ClickLabel.h"

#include <QMouseEvent>

namespace rubai {

// Turns mouse events on a label into signals and accepts them, so they do not travel on to the
// parent widget.
ClickLabel::ClickLabel(QWidget* parent) : QLabel(parent) {}

void ClickLabel::mousePressEvent(QMouseEvent* event)
{
    emit pressed(event->button(), event->globalPosition().toPoint());
    event->accept();
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event)
{
    // A press that is dragged off the label and released outside gives no click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    event->accept();
}

} // namespace rubai

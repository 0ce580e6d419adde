// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/BookPicture.h"

#include "platform/StoredPicture.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace rubai {

BookPicture::BookPicture(QWidget* parent)
    : QWidget(parent), m_picture(storedPicture(QStringLiteral(":/images/openbook.raw"), devicePixelRatio()))
{
    setFocusPolicy(Qt::StrongFocus);
}

void BookPicture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The picture is a few pixels narrower than the box; the ground colour fills the rest.
    painter.fillRect(rect(), QColor(0x1c, 0x14, 0x10));
    painter.drawImage(0, 0, m_picture);
}

void BookPicture::mousePressEvent(QMouseEvent* event)
{
    setFocus(Qt::MouseFocusReason);
    emit pressed(event->button(), event->globalPosition().toPoint());
}

void BookPicture::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

void BookPicture::keyPressEvent(QKeyEvent* event)
{
    emit keyPressed(event->key(), event->modifiers());
}

} // namespace rubai

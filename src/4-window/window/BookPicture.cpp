// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/BookPicture.h"

#include "platform/StoredPicture.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace rubai {

QColor bookGround() { return QColor(0x1c, 0x14, 0x10); }

BookPicture::BookPicture(QWidget* parent)
    : QWidget(parent), m_picture(storedPicture(QStringLiteral(":/images/openbook.raw"), devicePixelRatio()))
{
    setFocusPolicy(Qt::StrongFocus);
}

void BookPicture::setScale(double scale)
{
    if (scale == m_scale)
        return;
    m_scale = scale;
    m_scaled = QImage();
    if (scale != 1.0) {
        const qreal ratio = devicePixelRatioF();
        const QImage source = storedPicture(QStringLiteral(":/images/openbook.raw"), scale * ratio);
        const QSizeF shown = QSizeF(m_picture.deviceIndependentSize()) * scale * ratio;
        m_scaled = source.scaled(shown.toSize(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        m_scaled.setDevicePixelRatio(ratio);
    }
    update();
}

void BookPicture::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    // The picture is a few pixels narrower than the box; the ground colour fills the rest.
    painter.fillRect(event->rect(), bookGround());
    painter.drawImage(0, 0, shownPicture());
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

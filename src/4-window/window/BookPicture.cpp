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
    // The picture and its ground cover the whole box: nothing beneath needs painting first,
    // which at a large zoom would be most of a page turn's time.
    setAttribute(Qt::WA_OpaquePaintEvent);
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
    const QImage& picture = shownPicture();
    // A page turn repaints a few separate pieces of the book (the pages, the numbers, the
    // names). Under a clip of many pieces the raster engine blends the picture span by span;
    // under one rectangle at a time it copies whole rows, twice as fast at a large zoom.
    for (const QRect& part : event->region()) {
        painter.setClipRect(part);
        painter.drawImage(0, 0, picture);
    }
    painter.setClipping(false);
    // The picture is a few pixels narrower than the box; the ground colour fills the rest.
    const QRegion beyond = event->region() - QRect(QPoint(0, 0), picture.deviceIndependentSize().toSize());
    for (const QRect& part : beyond)
        painter.fillRect(part, bookGround());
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

void BookPicture::keyPressEvent(QKeyEvent* event) { emit keyPressed(event->key(), event->modifiers()); }

} // namespace rubai

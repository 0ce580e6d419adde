// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/PageMark.h"

#include <QPainter>

namespace rubai {
namespace {

// The ring's ink: the book's own dark red, which stands out on the paper.
const QColor kRingInk(150, 30, 20);
constexpr int kRingWidth = 3;
constexpr int kRingMargin = 4; // between the number and the ring

} // namespace

PageMark::PageMark(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    hide();
    m_moment.setSingleShot(true);
    m_moment.setInterval(kShownMilliseconds);
    connect(&m_moment, &QTimer::timeout, this, &QWidget::hide);
}

void PageMark::ring(const QWidget* control)
{
    const int grow = kRingMargin + kRingWidth;
    setGeometry(control->geometry().adjusted(-grow, -grow, grow, grow));
    show();
    raise();
    m_moment.start();
}

void PageMark::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(kRingInk, kRingWidth));
    const qreal half = kRingWidth / 2.0;
    painter.drawRoundedRect(QRectF(rect()).adjusted(half, half, -half, -half), 8, 8);
}

} // namespace rubai

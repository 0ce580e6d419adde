// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/PageLabel.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QResizeEvent>
#include <QStyle>

#include <algorithm>

namespace rubai {
namespace {

// Small enough to read as the same line carried on, not so small that it reads as a note.
constexpr double kContinuationScale = 0.85;

QFont continuationFontOf(const QFont& font)
{
    QFont smaller = font;
    if (font.pointSizeF() > 0)
        smaller.setPointSizeF(font.pointSizeF() * kContinuationScale);
    else
        smaller.setPixelSize(std::max(1, qRound(font.pixelSize() * kContinuationScale)));
    return smaller;
}

} // namespace

PageLabel::PageLabel(QWidget* parent) : ClickLabel(parent), m_continuationFont(continuationFontOf(font())) {}

void PageLabel::setStoredText(const QString& text)
{
    m_stored = text;
    layOut();
}

void PageLabel::layOut()
{
    m_continuationFont = continuationFontOf(font());
    const QFontMetrics whole(font());
    const QFontMetrics part(m_continuationFont);
    m_lines = layOutPage(m_stored, contentsRect().width(), [&](const QString& text, bool continuation) {
        return (continuation ? part : whole).horizontalAdvance(text);
    });
    setText(joinedLines(m_lines));
    update(); // the same text in another face is not a text change to QLabel
}

void PageLabel::paintEvent(QPaintEvent*)
{
    // QLabel cannot set one line of its text smaller, so the page draws its own lines, from
    // the top, each aligned across as the label is.
    QPainter painter(this);
    const QRect area = contentsRect();
    const Qt::Alignment across =
        QStyle::visualAlignment(layoutDirection(), alignment()) & Qt::AlignHorizontal_Mask;
    int top = area.top();
    for (const ShownLine& line : m_lines) {
        const QFont& face = line.continuation ? m_continuationFont : font();
        const QFontMetrics metrics(face);
        painter.setFont(face);
        style()->drawItemText(&painter, QRect(area.left(), top, area.width(), metrics.height()),
                              across | Qt::AlignTop, palette(), isEnabled(), line.text, foregroundRole());
        top += metrics.lineSpacing();
    }
}

void PageLabel::resizeEvent(QResizeEvent* event)
{
    ClickLabel::resizeEvent(event);
    if (event->size().width() != event->oldSize().width())
        layOut();
}

void PageLabel::changeEvent(QEvent* event)
{
    ClickLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        layOut();
}

} // namespace rubai

// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/PageLabel.h"

#include <QPainter>
#include <QStyle>

namespace rubai {

PageLabel::PageLabel(QWidget* parent) : ClickLabel(parent), m_shownFont(font()) {}

void PageLabel::setShown(const QList<ShownLine>& lines, const QFont& face, int percent)
{
    m_lines = lines;
    m_shownFont = face;
    m_percent = percent;
    setText(joinedLines(m_lines));
    update(); // the same text in another face is not a text change to QLabel
}

void PageLabel::paintEvent(QPaintEvent*)
{
    // QLabel cannot set its text in a face of the page's own choosing nor one line flush right,
    // so the page draws its own lines, from the top, each aligned across as the label is and
    // a turnover against the right edge.
    QPainter painter(this);
    painter.setFont(m_shownFont);
    const QFontMetrics metrics(m_shownFont);
    const QRect area = contentsRect();
    const Qt::Alignment across = QStyle::visualAlignment(layoutDirection(), alignment()) & Qt::AlignHorizontal_Mask;
    const Qt::Alignment turnover = QStyle::visualAlignment(layoutDirection(), Qt::AlignRight);
    int top = area.top();
    for (const ShownLine& line : m_lines) {
        style()->drawItemText(&painter,
                              QRect(area.left(), top, area.width(), metrics.height()),
                              (line.continuation ? turnover : across) | Qt::AlignTop,
                              palette(),
                              isEnabled(),
                              line.text,
                              foregroundRole());
        top += metrics.lineSpacing();
    }
}

void SignatureLabel::setShownFont(const QFont& face)
{
    if (face == m_shownFont)
        return;
    m_shownFont = face;
    update();
}

void SignatureLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setFont(m_shownFont);
    style()->drawItemText(&painter,
                          contentsRect(),
                          QStyle::visualAlignment(layoutDirection(), alignment()),
                          palette(),
                          isEnabled(),
                          text(),
                          foregroundRole());
}

} // namespace rubai

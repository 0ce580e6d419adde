// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/PageLabel.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <QResizeEvent>
#include <QStyle>
#include <QTextLayout>

#include <algorithm>

namespace rubai {
namespace {

QFont scaledFont(const QFont& font, int percent)
{
    if (percent == 100)
        return font;
    QFont smaller = font;
    if (font.pointSizeF() > 0)
        smaller.setPointSizeF(font.pointSizeF() * percent / 100.0);
    else
        smaller.setPixelSize(std::max(1, font.pixelSize() * percent / 100));
    return smaller;
}

} // namespace

PageLabel::PageLabel(QWidget* parent) : ClickLabel(parent), m_shownFont(font()) {}

void PageLabel::setStoredText(const QString& text)
{
    m_stored = text;
    layOut();
}

const QFontMetrics& PageLabel::metricsAt(int percent)
{
    for (const auto& [at, known] : m_metrics)
        if (at == percent)
            return known;
    m_metrics.emplace_back(percent, QFontMetrics(scaledFont(font(), percent)));
    return m_metrics.back().second;
}

bool PageLabel::advancesAddUp()
{
    // Pairs that a kerned face sets closer than their letters' own advances.
    if (!m_advancesAddUp) {
        const QString pairs = QStringLiteral("AVAWATYaToLTГоТаУдЯуЛАРаVoFa");
        m_advancesAddUp = metricsAt(100).horizontalAdvance(pairs) == qRound(addedAdvances(pairs).constLast());
    }
    return *m_advancesAddUp;
}

QList<qreal> PageLabel::addedAdvances(const QString& line) const
{
    const QFontMetricsF metrics(font());
    QList<qreal> widths;
    widths.reserve(line.size() + 1);
    widths.append(0);
    qreal x = 0;
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (line.at(i).isHighSurrogate() && i + 1 < line.size()) {
            x += metrics.horizontalAdvance(line.mid(i, 2));
            widths.append(x); // no break falls inside the pair
            ++i;
        } else {
            x += metrics.horizontalAdvance(line.at(i));
        }
        widths.append(x);
    }
    return widths;
}

QList<qreal> PageLabel::shapedStarts(const QString& line) const
{
    QTextLayout layout(line, font());
    QTextOption unwrapped;
    unwrapped.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(unwrapped);
    layout.beginLayout();
    const QTextLine row = layout.createLine();
    layout.endLayout();
    QList<qreal> widths;
    widths.reserve(line.size() + 1);
    for (qsizetype i = 0; i <= line.size(); ++i)
        widths.append(row.cursorToX(static_cast<int>(i)));
    return widths;
}

const QList<qreal>& PageLabel::startWidths(const QString& line)
{
    for (const auto& [text, widths] : m_measured)
        if (text == line)
            return widths;
    // In a face without kerning the letters' own advances add up to the shaped width exactly, at
    // a fraction of the cost of shaping; a kerned face is shaped once for every start.
    m_measured.emplace_back(line, advancesAddUp() ? addedAdvances(line) : shapedStarts(line));
    return m_measured.back().second;
}

void PageLabel::layOut()
{
    m_measured.clear();
    m_page = fitPage(
        m_stored, contentsRect().width(),
        LineMeasures{[this](const QString& line) { return qRound(startWidths(line).constLast()); },
                     [this](const QString& line) { return startWidths(line); }},
        [this](const QString& text, int percent) { return metricsAt(percent).horizontalAdvance(text); });
    m_shownFont = scaledFont(font(), m_page.percent);
    setText(joinedLines(m_page.lines));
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
    const Qt::Alignment across =
        QStyle::visualAlignment(layoutDirection(), alignment()) & Qt::AlignHorizontal_Mask;
    const Qt::Alignment turnover = QStyle::visualAlignment(layoutDirection(), Qt::AlignRight);
    int top = area.top();
    for (const ShownLine& line : m_page.lines) {
        style()->drawItemText(&painter, QRect(area.left(), top, area.width(), metrics.height()),
                              (line.continuation ? turnover : across) | Qt::AlignTop, palette(), isEnabled(),
                              line.text, foregroundRole());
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
    if (event->type() == QEvent::FontChange) {
        m_metrics.clear();
        m_advancesAddUp.reset();
        layOut();
    }
}

} // namespace rubai

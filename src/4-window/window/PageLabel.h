// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "book/PageFit.h"
#include "widgets/ClickLabel.h"

#include <QFontMetrics>

#include <optional>
#include <utility>
#include <vector>

namespace rubai {

// A page of the open book. It keeps the rubai as stored, CR LF and all, for everything that
// copies or saves it, and shows it set for its own width and font: a rubai whose longest line
// is too wide is set a little smaller as a whole, and only past the smallest size does a line
// turn over, at full size and flush right, so the four lines still read as four. text()
// holds the shown lines, one to a row.
class PageLabel final : public ClickLabel
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PageLabel)

public:
    explicit PageLabel(QWidget* parent = nullptr);

    void setStoredText(const QString& text);
    const QString& storedText() const { return m_stored; }

    // The size the rubai is set at, in percent of the chosen one, and the face that gives it.
    int shownPercent() const { return m_page.percent; }
    const QFont& shownFont() const { return m_shownFont; }
    const QList<ShownLine>& shownLines() const { return m_page.lines; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void layOut();
    const QFontMetrics& metricsAt(int percent);
    bool advancesAddUp();
    QList<qreal> addedAdvances(const QString& line) const;
    QList<qreal> shapedStarts(const QString& line) const;
    const QList<qreal>& startWidths(const QString& line);

    QString m_stored;
    FittedPage m_page;
    QFont m_shownFont;
    // Metrics of the sizes measured so far in the current font: a page turn measures a size or
    // two, and making metrics costs more than measuring a line.
    std::vector<std::pair<int, QFontMetrics>> m_metrics;
    std::optional<bool> m_advancesAddUp; // whether the current font sets letters without kerning
    // The lines measured at full size in this layout: fitting and turning over ask for the same.
    std::vector<std::pair<QString, QList<qreal>>> m_measured;
};

} // namespace rubai

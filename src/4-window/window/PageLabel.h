// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "book/VerseBreak.h"
#include "widgets/ClickLabel.h"

namespace rubai {

// A page of the open book. It keeps the rubai as stored, CR LF and all, for everything that
// copies or saves it, and shows it set for its own width and font: a verse line too wide for
// the page is broken near its middle and its continuation set a little smaller, so the four
// lines still read as four. text() holds the shown lines, one to a row.
class PageLabel final : public ClickLabel
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PageLabel)

public:
    explicit PageLabel(QWidget* parent = nullptr);

    void setStoredText(const QString& text);
    const QString& storedText() const { return m_stored; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void layOut();

    QString m_stored;
    QList<ShownLine> m_lines;
    QFont m_continuationFont;
};

} // namespace rubai

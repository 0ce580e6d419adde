// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "book/VerseBreak.h"
#include "widgets/ClickLabel.h"

namespace rubai {

// A page of the open book. It keeps the rubai as stored, CR LF and all, for everything that
// copies or saves it, and shows it as the spread sets it (see SpreadSetter): one size for both
// pages, a line too wide turned over once, flush right. Its font is the one the reader chose;
// the verse is drawn in the shown face, which carries the book's zoom and the spread's size.
// text() holds the shown lines, one to a row.
class PageLabel final : public ClickLabel
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PageLabel)

public:
    explicit PageLabel(QWidget* parent = nullptr);

    // Keeps the text; the spread sets it.
    void setStoredText(const QString& text) { m_stored = text; }
    const QString& storedText() const { return m_stored; }

    void setShown(const QList<ShownLine>& lines, const QFont& face, int percent);

    // The size the rubai is set at, in percent of the chosen one, and the face that gives it.
    int shownPercent() const { return m_percent; }
    const QFont& shownFont() const { return m_shownFont; }
    const QList<ShownLine>& shownLines() const { return m_lines; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_stored;
    QList<ShownLine> m_lines;
    QFont m_shownFont;
    int m_percent = 100;
};

// The translator's name under a page: drawn in a face of its own choosing, which the spread
// keeps below its verse and the zoom makes larger, while font() stays the one chosen.
class SignatureLabel final : public QLabel
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SignatureLabel)

public:
    explicit SignatureLabel(QWidget* parent = nullptr) : QLabel(parent) {}

    void setShownFont(const QFont& face);
    const QFont& shownFont() const { return m_shownFont; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QFont m_shownFont;
};

} // namespace rubai

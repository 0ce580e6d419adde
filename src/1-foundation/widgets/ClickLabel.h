// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>

namespace rubai {

// A label that reports clicks (left press and release on it) and every mouse press,
// as the book's clickable captions and page texts need.
class ClickLabel : public QLabel
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ClickLabel)

public:
    explicit ClickLabel(QWidget* parent = nullptr);

    // What a screen reader calls it: a button (the default) or a link to a page or address.
    void setActsAsLink(bool link) { m_link = link; }
    bool actsAsLink() const { return m_link; }

    // A click that does not come from the mouse: a screen reader's "press".
    void press() { emit clicked(); }

signals:
    void clicked();
    void pressed(Qt::MouseButton button, QPoint globalPosition);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_link = false;
};

} // namespace rubai

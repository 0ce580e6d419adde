// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTimer>
#include <QWidget>

namespace rubai {

// A ring drawn for a moment around a page's number, to show the reader which page of the
// spread holds what they were looking for. Clicks go through it to the book.
class PageMark final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PageMark)

public:
    explicit PageMark(QWidget* parent);

    // Rings the control (a sibling) for a moment; a second call moves the ring and starts
    // the moment again.
    void ring(const QWidget* control);

    static constexpr int kShownMilliseconds = 1800;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QTimer m_moment;
};

} // namespace rubai

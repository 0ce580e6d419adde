// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QWidget>

namespace rubai {

// The dark ground the book lies on, around the picture and around the book in a larger window.
QColor bookGround();

// The picture of the open book that fills the main window and carries every other control.
// It takes the keyboard while the book is shown and reports presses and clicks.
class BookPicture final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BookPicture)

public:
    // The picture is the one drawn for the screen's pixel density, as the screen is when the
    // window is made.
    explicit BookPicture(QWidget* parent = nullptr);

    const QImage& picture() const { return m_picture; }

    // Draws the book this many times its size: from the finer picture whenever the screen
    // then shows more than one of its pixels to a pixel of the ordinary one, scaled smoothly.
    void setScale(double scale);
    double scale() const { return m_scale; }
    // The picture as it is drawn now, at the screen's pixels.
    const QImage& shownPicture() const { return m_scale == 1.0 ? m_picture : m_scaled; }

signals:
    void pressed(Qt::MouseButton button, QPoint globalPosition);
    void clicked();
    void keyPressed(int key, Qt::KeyboardModifiers modifiers);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QImage m_picture; // drawn as it is at the book's own size: no second copy as a pixmap
    QImage m_scaled;  // made once for each other scale
    double m_scale = 1.0;
};

} // namespace rubai

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QWidget>

namespace rubai {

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
    QImage m_picture; // drawn as it is: no second copy as a pixmap
};

} // namespace rubai

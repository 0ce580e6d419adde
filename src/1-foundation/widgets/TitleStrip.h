// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QApplication;
class QWindow;

namespace rubai {

// A title bar of the program's own for a window of fixed size, where the compositor draws none
// and Qt would draw its own (Wayland without server-side title bars: GNOME, Weston). Qt 6.4's
// offers maximise on every window, and on a window of fixed size a click on it ends the
// program (the compositor refuses a maximised window that keeps its size). This one shows the
// title, minimise where the window offers it, and close; dragging it moves the window.
class TitleStrip final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TitleStrip)

public:
    explicit TitleStrip(QWidget* window);

    // The buttons, in the strip's own coordinates; minimise is empty where not offered.
    QRect closeButton() const;
    QRect minimiseButton() const;
    // Where the title is drawn, centred, between the left edge and the buttons.
    QRect titleRoom() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    enum class Part { None, Title, Minimise, Close };

    bool offersMinimise() const;
    void endPressAfterMove(QWindow* handle, const QMouseEvent* press);
    Part partAt(QPoint at) const;

    QWidget* m_window;
    Part m_pressed = Part::None;
};

// Whether window is one the program gives its own title bar: a top-level window with a title
// bar whose size the reader cannot change.
bool wantsTitleStrip(const QWidget* window);

// Gives window the strip across its top, turns it frameless, and moves what it holds down by
// the strip's height (its layout's top margin grows, or its placed controls move into a body
// below the strip), its fixed height growing to match. Does nothing the second time.
void giveTitleStrip(QWidget* window);

// From now on every window that wants the strip gets it as it first shows, when the desktop
// leaves the title bars to the program.
void giveFixedWindowsTitleStrips(QApplication& application);

} // namespace rubai

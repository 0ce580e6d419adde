// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

#include <functional>

class QLabel;

namespace rubai {

class Tooltips;

// book: the closed book the reader sees first, cut along its outline. A click, Enter or Esc
// opens the main window; nothing else does, and no timer hurries the reader.
class SplashWindow final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SplashWindow)

public:
    // tipText: the advice of its balloon tip, in the reader's language.
    SplashWindow(Tooltips& tooltips, QString tipText, std::function<void()> openMainWindow);

    // The picture as it shows on the black ground of its box; null if it could not be read.
    QImage shownPicture() const;

    // Cuts the window along the book's outline before it first shows: the mask decides where
    // clicks land (and on X11 also what shows); on Wayland, where it does only the former,
    // the window is translucent and the ground around the book see-through. False when the
    // picture could not be read.
    bool cutAlongOutline();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Form_Load();
    void closeAndOpenBook();

    Tooltips& m_tooltips;
    QString m_tipText;
    std::function<void()> m_openMainWindow;
    QLabel* pic = nullptr;
    bool m_closing = false;
};

// The text of the splash's balloon tip: the product's name over the advice.
QString splashTipText(const QString& advice);

} // namespace rubai

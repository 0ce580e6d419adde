// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "book/BookZoom.h"

#include <QObject>
#include <QSize>
#include <QTimer>

#include <functional>

class QMainWindow;

namespace rubai {

struct ReaderFolders;
class BookPicture;

// How large the main window draws the book: the zoom steps from the keys, the wheel and the
// menu, the scale that fits a window the reader resized or maximised, and full screen. The
// book lies centred on its own dark ground; the zoom in use is kept in the settings file.
class WindowZoom final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(WindowZoom)

public:
    // `client` holds the picture, whose box is `boxSize` at 100 %; `designSize` is the part of
    // it the window shows. `scaleControls` gives everything on the picture its size at a scale.
    WindowZoom(QMainWindow* window, QWidget* client, BookPicture* picture, QSize designSize, QSize boxSize,
               const ReaderFolders& folders, std::function<void(double)> scaleControls);
    ~WindowZoom() override;

    double scale() const { return m_scale; }

    // The scale a start opens at: the one remembered, if the screen has room for it, or else
    // the first start's.
    void takeStartScale();

    void zoomIn();
    void zoomOut();
    void actualSize();
    // A wheel turn with Ctrl held: a step for each notch, away from the reader zooms in.
    void wheel(int angleDelta);

    bool isFullScreen() const;
    void toggleFullScreen();

    // Sizes the window to the book at its scale (unless it is maximised or full screen); its
    // smallest size is the book at 100 %. Called again when the menu bar changes its height.
    void fitWindow();

    // Writes the zoom now rather than when the reader stops resizing.
    void remember();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void step(double scale);
    void apply(double scale);
    void placeBook();
    QSize windowSizeAt(double scale) const;
    bool fillsRoom(double scale, QSize room) const;

    QMainWindow* m_window;
    QWidget* m_client;
    BookPicture* m_picture;
    QSize m_designSize;
    QSize m_boxSize;
    const ReaderFolders& m_folders;
    std::function<void(double)> m_scaleControls;
    double m_scale = 1.0;
    double m_remembered = 0; // what the settings file holds, 0 for nothing yet
    bool m_wasMaximised = false;
    zoom::WheelSteps m_wheel;
    QTimer m_rememberLater;
};

} // namespace rubai

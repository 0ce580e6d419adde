// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/WindowZoom.h"

#include "profile/SettingsFile.h"
#include "window/BookPicture.h"

#include <QEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>

namespace rubai {

WindowZoom::WindowZoom(QMainWindow* window, QWidget* client, BookPicture* picture, QSize designSize, QSize boxSize,
                       const ReaderFolders& folders, std::function<void(double)> scaleControls)
    : QObject(window),
      m_window(window),
      m_client(client),
      m_picture(picture),
      m_designSize(designSize),
      m_boxSize(boxSize),
      m_folders(folders),
      m_scaleControls(std::move(scaleControls))
{
    // Around the book, in a window larger than it, lies the same dark ground as in the picture.
    QPalette ground = client->palette();
    ground.setColor(QPalette::Window, bookGround());
    client->setPalette(ground);
    client->setAutoFillBackground(true);
    client->installEventFilter(this);
    // A drag of the window's edge resizes many times a second: the zoom is written once it
    // stops.
    m_rememberLater.setSingleShot(true);
    m_rememberLater.setInterval(500);
    connect(&m_rememberLater, &QTimer::timeout, this, &WindowZoom::remember);
}

WindowZoom::~WindowZoom()
{
    if (m_rememberLater.isActive())
        remember();
}

void WindowZoom::takeStartScale()
{
    const SettingsFile settings(m_folders);
    const std::optional<double> remembered = zoom::scaleFromSetting(settings.readZoom());
    m_remembered = remembered.value_or(0);
    QScreen* screen = m_window->screen();
    const QSize available = screen ? screen->availableGeometry().size() : QSize();
    double scale = zoom::kSmallest;
    if (available.isValid()) {
        const QSize extra = windowSizeAt(zoom::kSmallest) - zoom::bookSize(m_designSize, zoom::kSmallest);
        scale = remembered ? zoom::scaleForScreen(*remembered, m_designSize, extra, available)
                           : zoom::firstStartScale(m_designSize, available);
    }
    apply(scale);
    fitWindow();
}

void WindowZoom::zoomIn() { step(zoom::stepUp(m_scale)); }

void WindowZoom::zoomOut() { step(zoom::stepDown(m_scale)); }

void WindowZoom::actualSize() { step(zoom::kSmallest); }

void WindowZoom::wheel(int angleDelta)
{
    for (int steps = m_wheel.add(angleDelta); steps != 0; steps += steps > 0 ? -1 : 1)
        step(steps > 0 ? zoom::stepUp(m_scale) : zoom::stepDown(m_scale));
}

void WindowZoom::step(double scale)
{
    const bool windowFixed = m_window->isMaximized() || isFullScreen();
    // A maximised or full-screen window keeps its size: the book grows only as far as it fits.
    if (windowFixed)
        scale = std::min(scale, zoom::fittingScale(m_designSize, m_client->size()));
    apply(scale);
    if (!windowFixed)
        fitWindow();
    remember();
}

void WindowZoom::apply(double scale)
{
    scale = zoom::clamped(scale);
    if (scale != m_scale) {
        m_scale = scale;
        m_picture->setScale(scale);
        m_scaleControls(scale);
    }
    placeBook();
}

void WindowZoom::placeBook()
{
    // The picture box is a few pixels larger than the part of it the window shows at 100 %.
    const QRect book = zoom::centred(zoom::bookSize(m_designSize, m_scale), m_client->size());
    m_picture->setGeometry(QRect(book.topLeft(), zoom::bookSize(m_boxSize, m_scale)));
}

QSize WindowZoom::windowSizeAt(double scale) const
{
    const QMargins margins = m_window->contentsMargins();
    const QSize book = zoom::bookSize(m_designSize, scale);
    const int menu = m_window->menuBar()->isVisibleTo(m_window) ? m_window->menuBar()->heightForWidth(book.width()) : 0;
    return book + QSize(margins.left() + margins.right(), menu + margins.top() + margins.bottom());
}

void WindowZoom::fitWindow()
{
    if (!m_window->isMaximized() && !isFullScreen()) {
        // Held at the size for a moment, as a window of fixed size is: the menu bar takes the
        // rows its captions need at once, before its next caption changes.
        m_window->setFixedSize(windowSizeAt(m_scale));
        m_window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
    m_window->setMinimumSize(windowSizeAt(zoom::kSmallest));
}

bool WindowZoom::fillsRoom(double scale, QSize room) const
{
    const QSize book = zoom::bookSize(m_designSize, scale);
    return book.width() <= room.width() && book.height() <= room.height() &&
           (room.width() - book.width() <= 1 || room.height() - book.height() <= 1);
}

bool WindowZoom::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_client && event->type() == QEvent::Resize) {
        // The reader's own size for the window: the book takes the largest scale that fits it.
        // A window sized to the book at its scale keeps that scale exactly.
        const QSize room = m_client->size();
        if (fillsRoom(m_scale, room)) {
            placeBook();
        } else {
            apply(zoom::fittingScale(m_designSize, room));
            if (!isFullScreen())
                m_rememberLater.start();
        }
    }
    return QObject::eventFilter(watched, event);
}

bool WindowZoom::isFullScreen() const { return m_window->windowState().testFlag(Qt::WindowFullScreen); }

void WindowZoom::toggleFullScreen()
{
    if (isFullScreen()) {
        m_window->menuBar()->show();
        if (m_wasMaximised)
            m_window->showMaximized();
        else
            m_window->showNormal();
        return;
    }
    m_wasMaximised = m_window->isMaximized();
    // The whole screen is the book's; the menus stay on their keys and on the context menu.
    m_window->menuBar()->hide();
    m_window->showFullScreen();
}

void WindowZoom::remember()
{
    m_rememberLater.stop();
    // Full screen is the screen's size, not the reader's choice of zoom.
    if (isFullScreen() || m_scale == m_remembered)
        return;
    if (SettingsFile(m_folders).writeZoom(zoom::settingFromScale(m_scale)))
        m_remembered = m_scale;
}

} // namespace rubai

// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/TitleStrip.h"

#include "widgets/WindowSystem.h"

#include <QApplication>
#include <QLayout>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

#include <algorithm>
#include <utility>

namespace rubai {
namespace {

constexpr int kButtonSize = 18;
constexpr int kButtonGap = 6;
constexpr int kRightMargin = 8;

int stripHeight(const QWidget* strip) { return std::max(26, strip->fontMetrics().height() + 12); }

// Shows each wanting window's strip before the window reaches the screen.
class StripGiver final : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            auto* window = static_cast<QWidget*>(watched);
            if (window->isWindow() && wantsTitleStrip(window))
                giveTitleStrip(window);
        }
        return false;
    }
};

} // namespace

TitleStrip::TitleStrip(QWidget* window) : QWidget(window), m_window(window)
{
    setObjectName(QStringLiteral("titleStrip"));
    setAccessibleName(window->windowTitle());
    setAutoFillBackground(true);
    // The desktop's face, not the one a window chose for its own text (the book's is a script).
    setFont(QApplication::font());
    setFixedHeight(stripHeight(this));
    window->installEventFilter(this);
}

bool TitleStrip::offersMinimise() const { return m_window->windowFlags() & Qt::WindowMinimizeButtonHint; }

QRect TitleStrip::closeButton() const
{
    return {width() - kRightMargin - kButtonSize, (height() - kButtonSize) / 2, kButtonSize, kButtonSize};
}

QRect TitleStrip::minimiseButton() const
{
    if (!offersMinimise())
        return {};
    return closeButton().translated(-(kButtonSize + kButtonGap), 0);
}

QRect TitleStrip::titleRoom() const
{
    QRect room = rect().adjusted(kRightMargin, 0, -kRightMargin, 0);
    room.setRight((offersMinimise() ? minimiseButton() : closeButton()).left() - kButtonGap);
    return room;
}

bool TitleStrip::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_window) {
        switch (event->type()) {
        case QEvent::Resize: setGeometry(0, 0, m_window->width(), height()); break;
        case QEvent::WindowTitleChange:
            setAccessibleName(m_window->windowTitle());
            update();
            break;
        case QEvent::ActivationChange: update(); break;
        default: break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TitleStrip::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const bool active = m_window->isActiveWindow();
    const QColor ink = palette().color(active ? QPalette::Active : QPalette::Disabled, QPalette::WindowText);
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawLine(0, height() - 1, width(), height() - 1);

    const QRect titleRoom = this->titleRoom();
    QFont bold = font();
    bold.setBold(true);
    painter.setFont(bold);
    painter.setPen(ink);
    painter.drawText(titleRoom,
                     Qt::AlignCenter,
                     QFontMetrics(bold).elidedText(m_window->windowTitle(), Qt::ElideRight, titleRoom.width()));

    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(ink, 1.6));
    const QRectF cross = QRectF(closeButton()).adjusted(5, 5, -5, -5);
    painter.drawLine(cross.topLeft(), cross.bottomRight());
    painter.drawLine(cross.bottomLeft(), cross.topRight());
    if (offersMinimise()) {
        const QRectF bar = QRectF(minimiseButton()).adjusted(5, 5, -5, -5);
        painter.drawLine(bar.bottomLeft(), bar.bottomRight());
    }
}

TitleStrip::Part TitleStrip::partAt(QPoint at) const
{
    if (closeButton().contains(at))
        return Part::Close;
    if (minimiseButton().contains(at))
        return Part::Minimise;
    return Part::Title;
}

void TitleStrip::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_pressed = partAt(event->position().toPoint());
    // The compositor moves the window: a program cannot place itself on Wayland.
    if (m_pressed == Part::Title)
        if (QWindow* handle = m_window->windowHandle(); handle && handle->startSystemMove() && onWayland())
            endPressAfterMove(handle, event);
}

void TitleStrip::endPressAfterMove(QWindow* handle, const QMouseEvent* press)
{
    // The compositor keeps the button's release for itself, so Qt would go on taking the button
    // for held: every later move would go to this strip alone, and the controls under the
    // pointer would show neither their pointer nor their tips until the next click. The
    // release is given to Qt as the compositor takes the drag over, once the press is through.
    m_pressed = Part::None;
    const QPointF local = handle->mapFromGlobal(press->globalPosition());
    QCoreApplication::postEvent(handle,
                                new QMouseEvent(QEvent::MouseButtonRelease,
                                                local,
                                                local,
                                                press->globalPosition(),
                                                Qt::LeftButton,
                                                Qt::NoButton,
                                                press->modifiers(),
                                                press->pointingDevice()));
}

void TitleStrip::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // A button acts when pressed and released on it, as buttons do; the end of a drag that
    // moved the window presses nothing.
    const Part pressed = std::exchange(m_pressed, Part::None);
    if (pressed != partAt(event->position().toPoint()))
        return;
    if (pressed == Part::Close)
        m_window->close();
    else if (pressed == Part::Minimise)
        m_window->showMinimized();
}

bool wantsTitleStrip(const QWidget* window)
{
    const Qt::WindowType type = window->windowType();
    if (!window->isWindow() || (type != Qt::Window && type != Qt::Dialog && type != Qt::Tool) ||
        window->windowFlags().testFlag(Qt::FramelessWindowHint))
        return false;
    // A message box fixes its size as it shows, after this is asked.
    const QLayout* layout = window->layout();
    return window->minimumSize() == window->maximumSize() || qobject_cast<const QMessageBox*>(window) ||
           (layout && layout->sizeConstraint() == QLayout::SetFixedSize);
}

void giveTitleStrip(QWidget* window)
{
    if (window->findChild<TitleStrip*>(QString(), Qt::FindDirectChildrenOnly))
        return;
    const QList<QWidget*> content = window->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    auto* strip = new TitleStrip(window);
    const int h = strip->height();
    if (window->layout()) {
        // A main window's or a dialog's layout lays the content out below its top margin.
        window->setContentsMargins(window->contentsMargins() + QMargins(0, h, 0, 0));
    } else {
        // Placed controls move into a body below the strip, where they keep the places the
        // window gives them, then and later, in its own coordinates (Qt keeps their Tab order).
        auto* body = new QWidget(window);
        body->setObjectName(QStringLiteral("titleStripBody"));
        body->setGeometry(0, h, window->width(), window->height());
        for (QWidget* child : content) {
            if (child->isWindow())
                continue;
            const bool hidden = child->isHidden();
            child->setParent(body);
            child->setVisible(!hidden);
        }
        body->show();
    }
    if (window->minimumSize() == window->maximumSize())
        window->setFixedSize(window->width(), window->height() + h);
    strip->setGeometry(0, 0, window->width(), h);
    strip->raise();
    strip->show();
    // Frameless without re-creating the window, which is already on its way to the screen.
    window->overrideWindowFlags(window->windowFlags() | Qt::FramelessWindowHint);
    if (QWindow* handle = window->windowHandle())
        handle->setFlags(handle->flags() | Qt::FramelessWindowHint);
}

void giveFixedWindowsTitleStrips(QApplication& application)
{
    if (titleBarsLeftToTheProgram())
        application.installEventFilter(new StripGiver(&application));
}

} // namespace rubai

// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/BalloonTip.h"

#include "widgets/TipPlacement.h"

#include <QAbstractScrollArea>
#include <QEnterEvent>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>

namespace rubai {
namespace {

constexpr int kPadding = 10;
constexpr int kTailHeight = 14;
constexpr int kTailOffset = 22; // from the balloon's left edge to the tip of the tail
constexpr int kCornerRadius = 10;

QString withLineFeeds(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text;
}

// The widgets the pointer moves over when it is over control: the control, and for a list or
// other scrolled view the viewport, which gets the view's mouse events.
QList<QWidget*> pointerTargets(QWidget* control)
{
    QList<QWidget*> targets{control};
    if (auto* view = qobject_cast<QAbstractScrollArea*>(control))
        targets << view->viewport();
    return targets;
}

} // namespace

BalloonTip::BalloonTip(QWidget* owner, bool balloon)
    : QWidget(owner, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), m_balloon(balloon)
{
    setObjectName(QStringLiteral("tooltips_class32"));
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
    m_initialTimer.setSingleShot(true);
    m_popTimer.setSingleShot(true);
    connect(&m_initialTimer, &QTimer::timeout, this, [this] { popUpAt(m_lastPointer); });
    connect(&m_popTimer, &QTimer::timeout, this, &QWidget::hide);
}

void BalloonTip::addTool(QWidget* control, const Tool& tool)
{
    if (m_control)
        for (QWidget* target : pointerTargets(m_control))
            target->removeEventFilter(this);
    m_tool = tool;
    m_control = control;
    m_initialTimer.setInterval(tool.initialDelayMs);
    m_popTimer.setInterval(tool.popDelayMs);
    if (control) {
        for (QWidget* target : pointerTargets(control)) {
            target->setMouseTracking(true);
            target->installEventFilter(this);
        }
    }
    fitToText();
}

void BalloonTip::setText(const QString& text)
{
    // Every language pass gives the text again; only another one is measured anew.
    if (text == m_tool.text)
        return;
    m_tool.text = text;
    fitToText();
}

void BalloonTip::fitToText()
{
    // What the tip tells a reader with a mouse, a screen reader says of the control.
    if (m_control)
        m_control->setAccessibleDescription(withLineFeeds(m_tool.text));
    const QRect text = textRect();
    resize(text.width() + 2 * kPadding, text.height() + 2 * kPadding + (m_balloon ? kTailHeight : 0));
    // Without a compositor a translucent window shows black corners; cut it to its shape.
    setMask(QRegion(outline().toFillPolygon().toPolygon()));
}

QStringList BalloonTip::displayLines() const
{
    const QFontMetrics metrics(font());
    const int width = m_tool.maxWidth - 2 * kPadding;
    QStringList lines;
    for (const QString& paragraph : withLineFeeds(m_tool.text).split(QLatin1Char('\n'))) {
        QString line;
        for (const QString& word : paragraph.split(QLatin1Char(' '))) {
            const QString candidate = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
            if (!line.isEmpty() && metrics.horizontalAdvance(candidate) > width) {
                lines << line;
                line = word;
            } else {
                line = candidate;
            }
        }
        lines << line;
    }
    return lines;
}

QRect BalloonTip::textRect() const
{
    const QFontMetrics metrics(font());
    int width = 0;
    const QStringList lines = displayLines();
    for (const QString& line : lines)
        width = std::max(width, metrics.horizontalAdvance(line));
    const int top = kPadding + (m_balloon ? kTailHeight : 0);
    return QRect(kPadding, top, width, metrics.lineSpacing() * static_cast<int>(lines.size()));
}

QPainterPath BalloonTip::outline() const
{
    QPainterPath path;
    const int bodyTop = m_balloon ? kTailHeight : 0;
    const QRectF body(0.5, bodyTop + 0.5, width() - 1.0, height() - bodyTop - 1.0);
    path.addRoundedRect(body, m_balloon ? kCornerRadius : 2, m_balloon ? kCornerRadius : 2);
    if (m_balloon) {
        // The tail rises from the top edge to the pointer.
        QPainterPath tail;
        tail.moveTo(kTailOffset - 2, bodyTop + 1);
        tail.lineTo(kTailOffset - 12, 0.5);
        tail.lineTo(kTailOffset + 12, bodyTop + 1);
        tail.closeSubpath();
        path = path.united(tail);
    }
    return path;
}

void BalloonTip::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(m_tool.foreground, 1));
    painter.setBrush(m_tool.background);
    painter.drawPath(outline());
    painter.setPen(m_tool.foreground);
    const QRect text = textRect();
    const QFontMetrics metrics(font());
    int y = text.top() + metrics.ascent();
    for (const QString& line : displayLines()) {
        painter.drawText(text.left(), y, line);
        y += metrics.lineSpacing();
    }
}

void BalloonTip::popUpAt(QPoint globalPos)
{
    QPoint topLeft = m_tool.centred && m_control
                         ? m_control->mapToGlobal(m_control->rect().center()) - QPoint(width() / 2, 0)
                         : globalPos + QPoint(-kTailOffset + 12, 18);
    // The screen the control's window is on, not the one Qt last saw the pointer on.
    if (const QScreen* screen = m_control ? m_control->window()->screen() : nullptr)
        topLeft = keepTipOnScreen(topLeft, size(), screen->availableGeometry());
    move(topLeft);
    show();
    raise();
    m_popTimer.start();
}

bool BalloonTip::eventFilter(QObject* watched, QEvent* event)
{
    if (m_control && (watched == m_control || pointerTargets(m_control).contains(watched))) {
        switch (event->type()) {
        case QEvent::Enter:
        case QEvent::MouseMove:
            // The tip waits until the pointer comes to rest. The pointer is where the event
            // says, mapped through this widget's window: QCursor::pos() on Wayland is only
            // the last position any window of the program was told of.
            m_lastPointer = static_cast<QWidget*>(watched)->mapToGlobal(
                static_cast<QSinglePointEvent*>(event)->position().toPoint());
            if (!isVisible())
                m_initialTimer.start();
            break;
        case QEvent::Leave:
        case QEvent::MouseButtonPress:
        case QEvent::Hide:
            m_initialTimer.stop();
            m_popTimer.stop();
            hide();
            break;
        default: break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace rubai

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QWidget>

namespace rubai {

// A tip window: a rounded balloon with a tail towards the pointer, multi-line text in its
// own colours, wrapped to a maximum width. It shows when the pointer has rested on its
// control for the initial delay and goes after the pop-down time or when the pointer leaves.
class BalloonTip final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BalloonTip)

public:
    struct Tool
    {
        QString text; // lines broken by CR LF (or LF)
        QColor background;
        QColor foreground;
        int maxWidth = 400;
        int initialDelayMs = 500;
        int popDelayMs = 2000;
        bool centred = false;
    };

    BalloonTip(QWidget* owner, bool balloon);

    // Attaches the tip to control; the tip watches the pointer over it.
    void addTool(QWidget* control, const Tool& tool);
    // Another text for the same tip, as a change of the interface language brings.
    void setText(const QString& text);

    bool isBalloon() const { return m_balloon; }
    const Tool& tool() const { return m_tool; }
    QWidget* control() const { return m_control; }

    // The text as the tip shows it, line by line after wrapping.
    QStringList displayLines() const;

    // Shows the tip for a pointer at globalPos (the tail points there).
    void popUpAt(QPoint globalPos);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void fitToText();
    QRect textRect() const;
    QPainterPath outline() const;

    bool m_balloon;
    Tool m_tool;
    QPointer<QWidget> m_control;
    QTimer m_initialTimer;
    QTimer m_popTimer;
    QPoint m_lastPointer;
};

} // namespace rubai

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QObject>
#include <QTimer>

// Ends the process's event loop right after the watched widget has painted once.
class QuitAfterFirstPaint final : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A second paint can arrive before the queued exit runs; the flag keeps it from queuing
        // another.
        if (event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            // An event filter runs before the widget handles the event, so the exit waits for a
            // later turn of the event loop, when the painting is done.
            QTimer::singleShot(0, qApp, [] {
                if (qEnvironmentVariableIsSet("BENCH_SMAPS")) {
                    QFile in(QStringLiteral("/proc/self/smaps"));
                    QFile out(qEnvironmentVariable("BENCH_SMAPS"));
                    // If either file fails to open, the copy is skipped and the exit code is still
                    // 0.
                    if (in.open(QIODevice::ReadOnly) && out.open(QIODevice::WriteOnly))
                        out.write(in.readAll());
                }
                QCoreApplication::exit(0);
            });
        }
        // The base filter returns false, so the paint goes on to the widget.
        return QObject::eventFilter(watched, event);
    }

private:
    bool m_seen = false;
};

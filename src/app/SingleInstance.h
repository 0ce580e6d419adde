// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class QLocalServer;
class QWidget;

namespace rubai {

// One running copy per user. The running copy listens on a local socket named from the
// program title and the user; a second copy asks it whether its main window carries the
// program title, and if so that window is restored and raised and the second copy ends.
// A copy still on its splash is not listening yet, so it is not found.

// The socket name for a program title and this user.
QString instanceSocketName(const QString& programTitle);

// Asks a running copy to show itself; true when one did.
bool FindRunningInstance(const QString& programTitle);

class InstanceListener final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(InstanceListener)

public:
    InstanceListener(const QString& programTitle, QWidget* mainWindow, QObject* parent = nullptr);
    ~InstanceListener() override;

    bool isListening() const;

private:
    void answer();

    QString m_programTitle;
    QPointer<QWidget> m_mainWindow;
    QLocalServer* m_server = nullptr;
};

} // namespace rubai

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QLocalServer;
class QLockFile;
class QWidget;

namespace rubai {

// One running copy per user and desktop session. The running copy listens on a local socket
// in a folder only this user can enter, named from the program title and the display; a
// second copy asks it whether its main window carries the program title, and if so the
// window the reader works in is brought forward and the second copy ends. A copy still on
// its splash is not listening yet, so it is not found. Copies on other displays, and other
// users, neither see nor block each other.
//
// On Wayland a window comes forward only with an activation token that the desktop handed to
// the program it started: the second copy sends its XDG_ACTIVATION_TOKEN with the question,
// and the running copy activates with it.

// The folder for the socket: $XDG_RUNTIME_DIR when it is this user's own and closed to
// others, else a folder of the user's own under the cache folder, made so; empty when
// neither can be had (the program then runs without the check).
QString instanceSocketFolder();

// The socket's full path for a program title, this user and this display; empty without a
// folder.
QString instanceSocketName(const QString& programTitle);

// The window a second copy brings forward: the modal dialog the reader is in, if any, else
// the main window, never the main window over its own dialog.
QWidget* windowToBringForward(QWidget* mainWindow);

// Asks a running copy to show itself, handing it this copy's activation token (taken out of
// this copy's environment: a token serves one activation); true when one did.
bool FindRunningInstance(const QString& programTitle);

// The question a second copy asks, with its activation token if it has one; and the token read
// back from a question, nothing when the line is not the question.
QByteArray instanceQuestion(const QByteArray& activationToken);
std::optional<QByteArray> tokenOfQuestion(const QByteArray& line);

// Brings window forward: the main window restored if minimised, then window raised and
// activated, with the token when there is one. A modal dialog comes back with its owner.
// minimisedOnWayland: Wayland has no request to restore a window and Qt there reports a
// minimised window as shown, so the listener remembers a minimising it saw; such a window is
// shown afresh.
void bringForward(QWidget* mainWindow, QWidget* window, const QByteArray& activationToken, bool minimisedOnWayland);

// Held from the start of a run to its end, so that of copies started at the same instant
// exactly one goes on: the others find it taken even while that one is still on its splash
// and not listening yet. A lock left by a copy that died is taken over.
class InstanceLock final
{
public:
    explicit InstanceLock(const QString& programTitle);
    ~InstanceLock();
    Q_DISABLE_COPY_MOVE(InstanceLock)

    // True also when there is no private folder to hold the lock: the program then runs
    // without the check, as it does without the socket.
    bool isHeld() const;

private:
    std::unique_ptr<QLockFile> m_lock; // none without a private folder
};

class InstanceListener final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(InstanceListener)

public:
    // How the window is brought forward: bringForward, or a recorder in tests.
    using BringForward =
        std::function<void(QWidget* mainWindow, QWidget* window, const QByteArray& token, bool minimisedOnWayland)>;

    InstanceListener(const QString& programTitle, QWidget* mainWindow, QObject* parent = nullptr,
                     BringForward bring = bringForward);
    ~InstanceListener() override;

    bool isListening() const;
    // The peers connected now; each is let go after a few seconds at most.
    int openConnections() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void answer();

    QString m_programTitle;
    QPointer<QWidget> m_mainWindow;
    BringForward m_bringForward;
    bool m_minimisedSinceActive = false;
    QLocalServer* m_server = nullptr;
};

} // namespace rubai

// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/SingleInstance.h"

#include "widgets/WindowSystem.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QEvent>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>
#include <QTimer>
#include <QWidget>

#include <algorithm>

#include <sys/stat.h>
#include <unistd.h>

namespace rubai {
namespace {

constexpr int kAnswerTimeoutMs = 2000;
const QByteArray kQuestion = QByteArrayLiteral("show yourself");
const char* const kTokenVariable = "XDG_ACTIVATION_TOKEN";
const QByteArray kFound = QByteArrayLiteral("found\n");
const QByteArray kNotFound = QByteArrayLiteral("not found\n");
// The question is one short line; a peer that sends more, or nothing, is no copy of ours.
constexpr qint64 kLongestLine = 4096;
constexpr int kQuietLimitMs = 3000;

// A token is printable and has no spaces; anything else would break the line, or is no token.
bool isUsableToken(const QByteArray& token)
{
    return !token.isEmpty() && std::all_of(token.begin(), token.end(), [](char c) { return c > ' ' && c < 127; });
}

// A real folder (not a link) of this user's that nobody else may enter or write to.
bool isPrivateFolder(const QString& path)
{
    struct stat info
    {
    };
    if (path.isEmpty() || lstat(QFile::encodeName(path).constData(), &info) != 0)
        return false;
    return S_ISDIR(info.st_mode) && info.st_uid == getuid() && (info.st_mode & (S_IRWXG | S_IRWXO)) == 0;
}

// The desktop session: the display this copy shows its windows on.
QString displayName()
{
    QByteArray display = qgetenv("WAYLAND_DISPLAY");
    if (display.isEmpty())
        display = qgetenv("DISPLAY");
    if (display.isEmpty())
        display = QGuiApplication::platformName().toUtf8();
    QString name;
    for (const char c : display)
        name += (QChar::isLetterOrNumber(static_cast<uchar>(c)) || c == '.') ? QLatin1Char(c) : QLatin1Char('_');
    return name;
}

} // namespace

QString instanceSocketFolder()
{
    const QString runtime = QString::fromLocal8Bit(qgetenv("XDG_RUNTIME_DIR"));
    if (isPrivateFolder(runtime))
        return runtime;
    const QString own =
        QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + QStringLiteral("/tarvil-rubai");
    if (!QDir().mkpath(own))
        return {};
    chmod(QFile::encodeName(own).constData(), S_IRWXU);
    return isPrivateFolder(own) ? own : QString();
}

QString instanceSocketName(const QString& programTitle)
{
    const QString folder = instanceSocketFolder();
    if (folder.isEmpty())
        return {};
    // Socket names are file names: the title goes in as a digest.
    const QByteArray digest =
        QCryptographicHash::hash(programTitle.toLower().toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
    return QStringLiteral("%1/tarvil-rubai-%2-%3").arg(folder, QString::fromLatin1(digest), displayName());
}

QWidget* windowToBringForward(QWidget* mainWindow)
{
    if (QWidget* dialog = QApplication::activeModalWidget())
        return dialog;
    return mainWindow;
}

QByteArray instanceQuestion(const QByteArray& activationToken)
{
    return kQuestion + (isUsableToken(activationToken) ? ' ' + activationToken : QByteArray()) + '\n';
}

std::optional<QByteArray> tokenOfQuestion(const QByteArray& line)
{
    const QByteArray question = line.endsWith('\n') ? line.chopped(1) : line;
    if (question == kQuestion)
        return QByteArray();
    if (!question.startsWith(kQuestion + ' '))
        return std::nullopt;
    // The sender's rule holds on receipt too: a token that breaks it is not handed on.
    const QByteArray token = question.mid(kQuestion.size() + 1);
    return isUsableToken(token) ? token : QByteArray();
}

void bringForward(QWidget* mainWindow, QWidget* window, const QByteArray& activationToken, bool minimisedOnWayland)
{
    if (mainWindow->isMinimized()) {
        mainWindow->showNormal(); // its dialogs come back with it
    } else if (minimisedOnWayland) {
        // A compositor restores a window it is asked to activate, if it can be asked; one
        // without activation restores a window that is mapped again.
        mainWindow->hide();
        mainWindow->show();
    }
    window->raise();
    // Qt's Wayland platform takes the token from the environment as the window asks to be
    // activated; elsewhere it is not used, and is not left for a later activation either.
    if (!activationToken.isEmpty())
        qputenv(kTokenVariable, activationToken);
    window->activateWindow();
    qunsetenv(kTokenVariable);
}

bool FindRunningInstance(const QString& programTitle)
{
    const QString name = instanceSocketName(programTitle);
    if (name.isEmpty())
        return false;
    QLocalSocket socket;
    socket.connectToServer(name);
    if (!socket.waitForConnected(kAnswerTimeoutMs))
        return false;
    socket.write(instanceQuestion(qgetenv(kTokenVariable)));
    socket.flush();
    while (!socket.canReadLine()) {
        if (!socket.waitForReadyRead(kAnswerTimeoutMs))
            return false;
    }
    const bool found = socket.readLine() == kFound;
    if (found)
        qunsetenv(kTokenVariable); // spent on the running copy's window
    return found;
}

InstanceLock::InstanceLock(const QString& programTitle)
{
    const QString name = instanceSocketName(programTitle);
    if (name.isEmpty())
        return;
    m_lock = std::make_unique<QLockFile>(name + QStringLiteral(".lock"));
    // Only a dead holder makes the lock stale, never its age: a copy may run for days.
    m_lock->setStaleLockTime(0);
    m_lock->tryLock(0);
}

InstanceLock::~InstanceLock() = default;

bool InstanceLock::isHeld() const { return !m_lock || m_lock->isLocked(); }

InstanceListener::InstanceListener(const QString& programTitle, QWidget* mainWindow, QObject* parent,
                                   BringForward bring)
    : QObject(parent),
      m_programTitle(programTitle),
      m_mainWindow(mainWindow),
      m_bringForward(std::move(bring)),
      m_server(new QLocalServer(this))
{
    const QString name = instanceSocketName(programTitle);
    if (name.isEmpty())
        return;
    if (!m_server->listen(name) && m_server->serverError() == QAbstractSocket::AddressInUseError) {
        // A socket left behind by a copy that died: nobody answers on it, so take it over.
        QLocalSocket probe;
        probe.connectToServer(name);
        if (!probe.waitForConnected(200)) {
            QLocalServer::removeServer(name);
            m_server->listen(name);
        }
    }
    connect(m_server, &QLocalServer::newConnection, this, &InstanceListener::answer);
    if (mainWindow)
        mainWindow->installEventFilter(this);
}

bool InstanceListener::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_mainWindow) {
        // Minimised until the reader comes back to it: an active window is not minimised.
        if (event->type() == QEvent::WindowStateChange && m_mainWindow->isMinimized())
            m_minimisedSinceActive = true;
        else if (event->type() == QEvent::WindowActivate)
            m_minimisedSinceActive = false;
    }
    return QObject::eventFilter(watched, event);
}

InstanceListener::~InstanceListener() = default;

bool InstanceListener::isListening() const { return m_server->isListening(); }

void InstanceListener::answer()
{
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        // A peer that keeps the line open without a question, or after its answer, is let go.
        QTimer::singleShot(kQuietLimitMs, socket, [socket] {
            socket->abort();
            socket->deleteLater();
        });
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (!socket->canReadLine()) {
                if (socket->bytesAvailable() >= kLongestLine) { // a line without an end
                    socket->abort();
                    socket->deleteLater();
                }
                return;
            }
            const QByteArray line = socket->readLine(kLongestLine + 1);
            const std::optional<QByteArray> token = line.size() <= kLongestLine ? tokenOfQuestion(line) : std::nullopt;
            // Only a window that carries the program title counts, as with a window search.
            const bool found =
                token && m_mainWindow && m_mainWindow->windowTitle().contains(m_programTitle, Qt::CaseInsensitive);
            if (found)
                m_bringForward(
                    m_mainWindow, windowToBringForward(m_mainWindow), *token, m_minimisedSinceActive && onWayland());
            socket->write(found ? kFound : kNotFound);
            socket->disconnectFromServer(); // once the answer is out: one question a connection
        });
    }
}

int InstanceListener::openConnections() const
{
    return static_cast<int>(m_server->findChildren<QLocalSocket*>().size());
}

} // namespace rubai

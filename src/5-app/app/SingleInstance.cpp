// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/SingleInstance.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>
#include <QWidget>

#include <sys/stat.h>
#include <unistd.h>

namespace rubai {
namespace {

constexpr int kAnswerTimeoutMs = 2000;
const QByteArray kQuestion = QByteArrayLiteral("show yourself\n");
const QByteArray kFound = QByteArrayLiteral("found\n");
const QByteArray kNotFound = QByteArrayLiteral("not found\n");

// A real folder (not a link) of this user's that nobody else may enter or write to.
bool isPrivateFolder(const QString& path)
{
    struct stat info {};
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
    const QString own = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
                        QStringLiteral("/tarvil-rubai");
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

bool FindRunningInstance(const QString& programTitle)
{
    const QString name = instanceSocketName(programTitle);
    if (name.isEmpty())
        return false;
    QLocalSocket socket;
    socket.connectToServer(name);
    if (!socket.waitForConnected(kAnswerTimeoutMs))
        return false;
    socket.write(kQuestion);
    socket.flush();
    while (!socket.canReadLine()) {
        if (!socket.waitForReadyRead(kAnswerTimeoutMs))
            return false;
    }
    return socket.readLine() == kFound;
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

InstanceListener::InstanceListener(const QString& programTitle, QWidget* mainWindow, QObject* parent)
    : QObject(parent), m_programTitle(programTitle), m_mainWindow(mainWindow),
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
}

InstanceListener::~InstanceListener() = default;

bool InstanceListener::isListening() const { return m_server->isListening(); }

void InstanceListener::answer()
{
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (!socket->canReadLine())
                return;
            socket->readLine();
            // Only a window that carries the program title counts, as with a window search.
            const bool found = m_mainWindow &&
                               m_mainWindow->windowTitle().contains(m_programTitle, Qt::CaseInsensitive);
            if (found) {
                if (m_mainWindow->isMinimized())
                    m_mainWindow->showNormal(); // its dialogs come back with it
                QWidget* window = windowToBringForward(m_mainWindow);
                window->raise();
                window->activateWindow();
            }
            socket->write(found ? kFound : kNotFound);
            socket->flush();
        });
    }
}

} // namespace rubai

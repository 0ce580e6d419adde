// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/SingleInstance.h"

#include <QCryptographicHash>
#include <QLocalServer>
#include <QLocalSocket>
#include <QWidget>

#include <unistd.h>

namespace rubai {
namespace {

// Lets a second copy find the running one through a local socket and bring its window forward.
// FindRunningInstance connects, sends one line and waits for one line back, which
// InstanceListener::answer writes. Both sides get the socket name from instanceSocketName, so they
// meet only with the same title, letter case aside, and the same user id. Each message ends in a
// newline because both ends wait for a whole line.
constexpr int kAnswerTimeoutMs = 2000;
const QByteArray kQuestion = QByteArrayLiteral("show yourself\n");
const QByteArray kFound = QByteArrayLiteral("found\n");
const QByteArray kNotFound = QByteArrayLiteral("not found\n");

} // namespace

QString instanceSocketName(const QString& programTitle)
{
    // Socket names are file names: the title goes in as a digest.
    const QByteArray digest =
        QCryptographicHash::hash(programTitle.toLower().toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
    return QStringLiteral("tarvil-rubai-%1-%2").arg(QString::fromLatin1(digest)).arg(getuid());
}

bool FindRunningInstance(const QString& programTitle)
{
    QLocalSocket socket;
    socket.connectToServer(instanceSocketName(programTitle));
    // With nobody listening the connection fails, and that counts as no running copy.
    if (!socket.waitForConnected(kAnswerTimeoutMs))
        return false;
    socket.write(kQuestion);
    socket.flush();
    // An answer may arrive in pieces, so waiting goes on until a full line is there. The timeout
    // applies to each wait, not to the whole exchange.
    while (!socket.canReadLine()) {
        if (!socket.waitForReadyRead(kAnswerTimeoutMs))
            return false;
    }
    return socket.readLine() == kFound;
}

InstanceListener::InstanceListener(const QString& programTitle, QWidget* mainWindow, QObject* parent)
    : QObject(parent), m_programTitle(programTitle), m_mainWindow(mainWindow),
      m_server(new QLocalServer(this))
{
    const QString name = instanceSocketName(programTitle);
    if (!m_server->listen(name) && m_server->serverError() == QAbstractSocket::AddressInUseError) {
        // A socket left behind by a copy that died: nobody answers on it, so take it over.
        QLocalSocket probe;
        probe.connectToServer(name);
        // A probe that connects means a live copy owns the name; its socket is left alone and this
        // listener stays deaf, which isListening reports.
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
    // One signal may stand for several waiting connections, so the queue is drained until it gives
    // null.
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            // An incomplete line stays buffered until the next readyRead.
            if (!socket->canReadLine())
                return;
            socket->readLine();
            // Only a window that carries the program title counts, as with a window search.
            const bool found = m_mainWindow &&
                               m_mainWindow->windowTitle().contains(m_programTitle, Qt::CaseInsensitive);
            // m_mainWindow is a QPointer and turns null when the window is destroyed; the reply is
            // then kNotFound.
            if (found) {
                if (m_mainWindow->isMinimized())
                    m_mainWindow->showNormal();
                m_mainWindow->raise();
                m_mainWindow->activateWindow();
            }
            socket->write(found ? kFound : kNotFound);
            socket->flush();
        });
    }
}

} // namespace rubai

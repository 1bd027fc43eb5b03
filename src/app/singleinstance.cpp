/*
 * Keeps one suite per user: a later start calls handOver, which connects to the socket path,
 * checks that both the file and the peer belong to this user, sends the encoded request and waits
 * for the three-byte reply. The running suite's InstanceServer listens at that path, collects each
 * connection's bytes in a bounded buffer until a whole request has come, answers and emits
 * requested. Both sides go through inspectSocketPlace and peerIsThisUser.
 */
#include "app/singleinstance.h"

#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QTimer>
#include <cstdio>
#include <memory>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace app {
namespace {

// How long a start waits for the running suite, and the suite for a message.
constexpr int waitMilliseconds = 5000;
const QByteArray okReply = QByteArrayLiteral("ok\n");

} // namespace

QString instanceSocketPath()
{
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    // An empty path, when Qt knows no runtime folder, makes both handOver and listen give up.
    return runtime.isEmpty() ? QString() : QDir(runtime).filePath(QStringLiteral("torvane"));
}

SocketPlace inspectSocketPlace(const QString& path)
{
    struct stat status {};
    // lstat does not follow links, so a symbolic link at the path counts as Foreign; any lstat
    // failure, not only a missing file, counts as Free.
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return SocketPlace::Free;
    // Bits 077 are the group and other permissions; any one of them set makes the socket Foreign.
    if (!S_ISSOCK(status.st_mode) || status.st_uid != ::getuid() || (status.st_mode & 077) != 0)
        return SocketPlace::Foreign;
    return SocketPlace::Ours;
}

bool peerIsThisUser(const QLocalSocket& socket)
{
    struct ucred credentials {};
    socklen_t length = sizeof credentials;
    const auto descriptor = int(socket.socketDescriptor());
    // An unconnected socket has descriptor -1; SO_PEERCRED reports the peer's uid, which must
    // equal ours.
    if (descriptor < 0 || ::getsockopt(descriptor, SOL_SOCKET, SO_PEERCRED, &credentials, &length) != 0)
        return false;
    return length == sizeof credentials && credentials.uid == ::getuid();
}

bool handOver(const LaunchRequest& request, const QString& path)
{
    if (path.isEmpty() || inspectSocketPlace(path) != SocketPlace::Ours)
        return false;
    QLocalSocket socket;
    socket.connectToServer(path);
    if (!socket.waitForConnected(waitMilliseconds) || !peerIsThisUser(socket))
        return false;
    socket.write(encodeRequest(request));
    if (!socket.waitForBytesWritten(waitMilliseconds))
        return false;
    QByteArray reply;
    // Reads only the bytes still missing, so the loop stops after three bytes or after a
    // five-second wait brings nothing.
    while (reply.size() < okReply.size() && socket.waitForReadyRead(waitMilliseconds))
        reply += socket.read(okReply.size() - reply.size());
    return reply == okReply;
}

InstanceServer::InstanceServer(QObject* parent) : QObject(parent) {}

InstanceServer::~InstanceServer() = default;

bool InstanceServer::isListening() const
{
    return server_ && server_->isListening();
}

bool InstanceServer::listen(const QString& path)
{
    if (path.isEmpty())
        return false;
    switch (inspectSocketPlace(path)) {
    case SocketPlace::Foreign:
        std::fprintf(stderr, "torvane: %s is not this user's socket; not listening for later starts\n",
                     qPrintable(path));
        return false;
    case SocketPlace::Ours: {
        QLocalSocket probe;
        probe.connectToServer(path);
        // A probe answered within one second means a live suite; an unanswered one leaves a stale
        // file to unlink.
        if (probe.waitForConnected(1000))
            return false; // another suite of this user answers there
        // Left over from a suite that ended without removing it.
        if (::unlink(QFile::encodeName(path).constData()) != 0)
            return false;
        break;
    }
    case SocketPlace::Free:
        break;
    }
    server_ = new QLocalServer(this);
    // UserAccessOption limits the new socket file to this user, which is what inspectSocketPlace
    // expects at the next start.
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    connect(server_, &QLocalServer::newConnection, this, &InstanceServer::accept);
    if (!server_->listen(path)) {
        delete server_;
        server_ = nullptr;
        return false;
    }
    return true;
}

void InstanceServer::accept()
{
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        if (!peerIsThisUser(*socket)) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        // A peer that sends too slowly or too much is dropped.
        QTimer::singleShot(waitMilliseconds, socket, [socket] { socket->abort(); });
        auto received = std::make_shared<QByteArray>();
        connect(socket, &QLocalSocket::readyRead, this, [this, socket, received] {
            *received += socket->read(largestRequest + 1 - received->size());
            if (received->size() > largestRequest) {
                socket->abort();
                return;
            }
            if (!requestComplete(*received))
                return;
            const std::optional<LaunchRequest> request = decodeRequest(*received);
            // Cleared before replying, so a later readyRead on this connection cannot decode the
            // same bytes again.
            received->clear();
            if (!request) {
                socket->abort();
                return;
            }
            socket->write(okReply);
            socket->flush();
            socket->disconnectFromServer();
            Q_EMIT requested(*request);
        });
    }
}

} // namespace app

#pragma once
// One suite per user: the running suite listens on a local socket in the
// user's runtime folder, and a later start hands its request to it rather
// than starting a second suite. Only the same user is trusted on either side:
// the socket file must be a socket owned by the user (mode 0700), and the
// peer of every connection must run as the user. A socket nobody answers on
// is left over from a suite that ended without removing it and is removed; a
// path held by anything else is never used.
#include "app/launchrequest.h"

#include <QObject>
#include <QString>

class QLocalServer;
class QLocalSocket;

namespace app {

// The socket's path: "torvane" in the user's runtime folder.
QString instanceSocketPath();

// What stands at a socket path.
enum class SocketPlace { Free, Ours, Foreign };
SocketPlace inspectSocketPlace(const QString& path);

// Whether the process at the other end of a connected local socket runs as
// this user.
bool peerIsThisUser(const QLocalSocket& socket);

// Hands `request` to the suite listening at `path`; true when it took it.
// Needs no application object (it runs before the window system starts).
bool handOver(const LaunchRequest& request, const QString& path = instanceSocketPath());

class InstanceServer : public QObject {
    Q_OBJECT
public:
    explicit InstanceServer(QObject* parent = nullptr);
    ~InstanceServer() override;

    // Listens at `path`, removing a stale socket of this user first; false
    // when another suite answers there, the path is foreign, or listening fails.
    bool listen(const QString& path = instanceSocketPath());
    bool isListening() const;

Q_SIGNALS:
    // A later start's request, from this user.
    void requested(const app::LaunchRequest& request);

private:
    void accept();
    QLocalServer* server_ = nullptr;
};

} // namespace app

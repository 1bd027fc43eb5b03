#pragma once
// Recovery copies: while a piece of work (an editor document, the drawing) is
// not saved, the suite keeps a copy of it in the user's state folder, so a
// run that ends without cleaning up (a crash, a power cut, kill -9) leaves
// the work behind for the next run to offer back.
//
// Layout: <root>/<run>/<key>.copy holds the copies of one run, and
// <root>/<run>.lock is held (flock) by that run while it lives. The kernel
// drops the lock when the process dies however it dies, so a run whose lock
// can be taken has ended; a live run's copies are never touched.
//
// A copy file is a magic line, a one-line JSON header (kind, details, payload
// size and MD5) and the payload. Anything else in the folder, or a copy that
// does not check out, is ignored.
#include <QByteArray>
#include <QByteArrayView>
#include <QJsonObject>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QThreadPool;

namespace core {

struct RecoveryCopy {
    QString kind;        // what the payload is ("text", "drawing")
    QJsonObject details; // what the owner needs besides the payload
    QByteArray payload;
};

QByteArray encodeRecoveryCopy(const RecoveryCopy& copy);
// Nothing for bytes that are not a whole, intact copy.
std::optional<RecoveryCopy> decodeRecoveryCopy(QByteArrayView bytes);

// When the next copy of a piece of work is due: `quiet` after the last change,
// but no later than `longest` after the first change not yet copied, so steady
// typing is copied every `longest`.
struct RecoveryTiming {
    int quietMs = 2000;
    int longestMs = 5000;
    // Milliseconds from `now` until the copy is due, given the time of the
    // first change not yet copied.
    int delay(qint64 firstChangeMs, qint64 nowMs) const;
};

// The recovery folder: $XDG_STATE_HOME/torvane/recovery, or
// ~/.local/state/torvane/recovery.
QString defaultRecoveryRoot();

class RecoveryStore : public QObject {
    Q_OBJECT
public:
    explicit RecoveryStore(const QString& root, QObject* parent = nullptr);
    // Waits for the writes in flight; the copies stay (only finish() removes them).
    ~RecoveryStore() override;

    QString root() const { return root_; }

    // A key unique in this run ("text-3").
    QString newKey(const QString& prefix);

    // Writes (or replaces) the copy under `key`. The payload is made and the
    // file written on a worker thread, one copy at a time, in the order asked;
    // `payload` must not touch anything the user-interface thread changes.
    void put(const QString& key, const QString& kind, const QJsonObject& details,
             std::function<QByteArray()> payload);
    // Removes the copy under `key` (after any write of it still queued).
    void remove(const QString& key);
    // Waits until every write and removal asked for so far is done.
    void waitForWrites();
    // The clean end: the run's copies and its lock go.
    void finish();

    // False once writing a copy failed (a full or read-only state folder):
    // the suite goes on without recovery.
    bool available() const;

    // The copies of earlier runs that ended without cleaning up. Those runs
    // are claimed by this store (another starting run will not see them) until
    // dropAbandoned() deletes them.
    struct Found {
        QString file;
        RecoveryCopy copy;
    };
    std::vector<Found> takeAbandoned();
    void dropAbandoned();
    // Lets go of the claimed runs without deleting them (offered again next time).
    void releaseAbandoned();

Q_SIGNALS:
    // Sent once, on the user-interface thread, when recovery stops working.
    void unavailable(const QString& reason);

private:
    struct Shared;
    bool ensureRun();
    void failed(const QString& reason);

    QString root_;
    QString runFolder_;
    int lockHandle_ = -1;
    int keys_ = 0;
    std::shared_ptr<Shared> shared_;
    std::unique_ptr<QThreadPool> writer_;
    struct Claimed {
        QString folder;
        QString lockFile;
        int handle;
    };
    std::vector<Claimed> claimed_;
};

} // namespace core

class QTimer;

namespace core {

// Calls `due` when a piece of work should be copied after changes: each
// changed() pushes the call back by the quiet time, never beyond the longest
// wait since the first change not yet copied.
class RecoveryTimer : public QObject {
    Q_OBJECT
public:
    RecoveryTimer(std::function<void()> due, QObject* parent = nullptr);

    void changed();
    void cancel();
    bool pending() const;
    void setTiming(RecoveryTiming timing) { timing_ = timing; }

private:
    std::function<void()> due_;
    RecoveryTiming timing_;
    QTimer* timer_ = nullptr;
    qint64 firstChange_ = -1;
};

} // namespace core

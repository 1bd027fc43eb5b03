/*
 * Keeps crash-recovery copies on disk. Each run gets its own folder under the root, guarded by an
 * flock on a lock file beside it. put encodes a copy as the magic line, a compact JSON header, a
 * newline and the payload, and writes it on a single background thread. The first failure sets a
 * shared flag and reports unavailable once, back on the store's thread. takeAbandoned claims other
 * runs whose locks are free and decodes their copies. releaseAbandoned or dropAbandoned then lets
 * them go or deletes them. RecoveryTimer batches changes into writes using RecoveryTiming.
 */
#include "core/logic/recovery.h"

#include "core/logic/savefile.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QPointer>
#include <QThreadPool>
#include <algorithm>
#include <atomic>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace core {
namespace {

// Every copy starts with this line; decode rejects any file that does not.
constexpr QByteArrayView magic("TORVANE-RECOVERY\n");
constexpr int formatVersion = 1;
// A header longer than this is not one of ours.
constexpr qsizetype longestHeader = 1 << 16;
const QString copySuffix = QStringLiteral(".copy");
const QString lockSuffix = QStringLiteral(".lock");

// Hex text, so the digest can sit in the JSON header as a string and compare with it as Latin-1
// bytes.
QByteArray md5(QByteArrayView bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex();
}

// An exclusive lock on `path` that the kernel drops when the process ends;
// -1 when another process (or another lock of this one) holds it.
int takeLock(const QString& path)
{
    // The lock file is created readable only by its owner, and O_CLOEXEC keeps the handle out of
    // child processes.
    const int handle = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (handle < 0)
        return -1;
    // LOCK_NB makes a held lock fail at once instead of waiting for it.
    if (::flock(handle, LOCK_EX | LOCK_NB) != 0) {
        ::close(handle);
        return -1;
    }
    return handle;
}

void releaseLock(int handle, const QString& path)
{
    if (handle < 0)
        return;
    QFile::remove(path);
    ::close(handle);
}

} // namespace

QByteArray encodeRecoveryCopy(const RecoveryCopy& copy)
{
    QJsonObject header;
    header.insert(QStringLiteral("version"), formatVersion);
    header.insert(QStringLiteral("kind"), copy.kind);
    header.insert(QStringLiteral("details"), copy.details);
    // Stored as a JSON number, which is a double; decode checks isDouble and compares it with the
    // payload's byte count.
    header.insert(QStringLiteral("size"), double(copy.payload.size()));
    header.insert(QStringLiteral("md5"), QString::fromLatin1(md5(copy.payload)));
    // Compact JSON contains no raw newline, so the first newline after the magic ends the header.
    const QByteArray head = QJsonDocument(header).toJson(QJsonDocument::Compact);
    QByteArray bytes;
    bytes.reserve(magic.size() + head.size() + 1 + copy.payload.size());
    bytes.append(magic).append(head).append('\n').append(copy.payload);
    return bytes;
}

std::optional<RecoveryCopy> decodeRecoveryCopy(QByteArrayView bytes)
{
    if (!bytes.startsWith(magic))
        return std::nullopt;
    const QByteArrayView rest = bytes.sliced(magic.size());
    // The newline is sought only in the first 65536 bytes, so a file without a header end is
    // rejected without scanning its whole payload.
    const qsizetype end = rest.first(std::min(rest.size(), longestHeader)).indexOf('\n');
    if (end < 0)
        return std::nullopt;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(rest.first(end).toByteArray(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject header = document.object();
    const QByteArrayView payload = rest.sliced(end + 1);
    const QJsonValue kind = header.value(QStringLiteral("kind"));
    const QJsonValue details = header.value(QStringLiteral("details"));
    const QJsonValue size = header.value(QStringLiteral("size"));
    // Rejects a missing or other version (toInt gives -1 when missing), an empty or non-string
    // kind, non-object details, a size that differs from the payload, or an md5 mismatch, as from
    // a truncated or altered payload.
    if (header.value(QStringLiteral("version")).toInt(-1) != formatVersion || !kind.isString() ||
        kind.toString().isEmpty() || !details.isObject() || !size.isDouble() ||
        size.toDouble() != double(payload.size()) ||
        header.value(QStringLiteral("md5")).toString().toLatin1() != md5(payload))
        return std::nullopt;
    return RecoveryCopy{kind.toString(), details.toObject(), payload.toByteArray()};
}

// Waits quietMs after a change, but never past longestMs from the first change. With quietMs 2000
// and longestMs 10000, a change at 9000 ms after the first gives min(2000, 1000) = 1000; past
// 10000 ms it gives 0.
int RecoveryTiming::delay(qint64 firstChangeMs, qint64 nowMs) const
{
    const qint64 untilLongest = firstChangeMs + longestMs - nowMs;
    return int(std::clamp<qint64>(std::min<qint64>(quietMs, untilLongest), 0, quietMs));
}

QString defaultRecoveryRoot()
{
    // XDG_STATE_HOME is used only when it is absolute; otherwise ~/.local/state.
    QString state = qEnvironmentVariable("XDG_STATE_HOME");
    if (state.isEmpty() || !QDir::isAbsolutePath(state))
        state = QDir::homePath() + QStringLiteral("/.local/state");
    return QDir(state).filePath(QStringLiteral("torvane/recovery"));
}

struct RecoveryStore::Shared {
    // Shared through shared_ptr with the writer tasks, which check it before writing.
    std::atomic<bool> failed{false};
};

RecoveryStore::RecoveryStore(const QString& root, QObject* parent)
    : QObject(parent), root_(root), shared_(std::make_shared<Shared>()),
      writer_(std::make_unique<QThreadPool>())
{
    // One writer, so copies and removals happen in the order asked.
    writer_->setMaxThreadCount(1);
    // The single thread is never retired while the pool lives.
    writer_->setExpiryTimeout(-1);
}

RecoveryStore::~RecoveryStore()
{
    // Queued writes finish before the handles close. The own run folder is not removed here, so
    // without finish() it stays behind for a later takeAbandoned once the kernel drops the lock.
    writer_->waitForDone();
    for (const Claimed& run : claimed_)
        ::close(run.handle);
    if (lockHandle_ >= 0)
        ::close(lockHandle_);
}

QString RecoveryStore::newKey(const QString& prefix)
{
    // Keys are unique within this store: prefix-1, prefix-2, and so on.
    return QStringLiteral("%1-%2").arg(prefix).arg(++keys_);
}

bool RecoveryStore::available() const
{
    return !shared_->failed.load();
}

void RecoveryStore::failed(const QString& reason)
{
    // exchange lets only the first failure emit unavailable.
    if (!shared_->failed.exchange(true))
        Q_EMIT unavailable(reason);
}

// The run folder is made lazily on the first put. The lock is taken before the folder exists, so
// another process's takeAbandoned never finds this folder unlocked.
bool RecoveryStore::ensureRun()
{
    if (!runFolder_.isEmpty())
        return true;
    if (!available())
        return false;
    const QString name = QStringLiteral("run-%1-%2")
                             .arg(QCoreApplication::applicationPid())
                             .arg(QDateTime::currentMSecsSinceEpoch());
    QDir root(root_);
    if (!root.mkpath(QStringLiteral("."))) {
        failed(QStringLiteral("cannot make %1").arg(root_));
        return false;
    }
    const QString lockPath = root.filePath(name + lockSuffix);
    lockHandle_ = takeLock(lockPath);
    if (lockHandle_ < 0) {
        failed(QStringLiteral("cannot lock %1").arg(lockPath));
        return false;
    }
    // mkdir also fails when the name already exists; the lock and its file are given up again.
    if (!root.mkdir(name)) {
        releaseLock(lockHandle_, lockPath);
        lockHandle_ = -1;
        failed(QStringLiteral("cannot make %1").arg(root.filePath(name)));
        return false;
    }
    QFile::setPermissions(root.filePath(name), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    runFolder_ = root.filePath(name);
    return true;
}

void RecoveryStore::put(const QString& key, const QString& kind, const QJsonObject& details,
                        std::function<QByteArray()> payload)
{
    if (!ensureRun())
        return;
    const QString path = QDir(runFolder_).filePath(key + copySuffix);
    // The queued failure report checks through QPointer that the store still exists.
    QPointer<RecoveryStore> self(this);
    // The payload function and the encoding run on the writer thread, not on the caller's.
    writer_->start([self, shared = shared_, path, kind, details, payload = std::move(payload)] {
        if (shared->failed.load())
            return;
        const QByteArray bytes = encodeRecoveryCopy({kind, details, payload()});
        const SaveResult saved = saveFile(path, bytes);
        if (saved)
            return;
        // failed emits a signal, so the report is queued to the store's thread.
        QMetaObject::invokeMethod(
            self.data(),
            [self, reason = saved.failure] {
                if (self)
                    self->failed(reason);
            },
            Qt::QueuedConnection);
    });
}

void RecoveryStore::remove(const QString& key)
{
    // No run folder means nothing was ever written. Otherwise the removal queues behind earlier
    // writes, so a put followed by a remove of the same key leaves no file.
    if (runFolder_.isEmpty())
        return;
    const QString path = QDir(runFolder_).filePath(key + copySuffix);
    writer_->start([path] { QFile::remove(path); });
}

void RecoveryStore::waitForWrites()
{
    writer_->waitForDone();
}

void RecoveryStore::finish()
{
    // Waiting first keeps a pending write from recreating a file after the folder is deleted.
    writer_->waitForDone();
    if (runFolder_.isEmpty())
        return;
    QDir(runFolder_).removeRecursively();
    releaseLock(lockHandle_, runFolder_ + lockSuffix);
    lockHandle_ = -1;
    runFolder_.clear();
}

std::vector<RecoveryStore::Found> RecoveryStore::takeAbandoned()
{
    std::vector<Found> found;
    const QDir root(root_);
    // Symlinked folders are skipped, and runs are visited in name order.
    const QStringList runs = root.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::Name);
    for (const QString& run : runs) {
        const QString folder = root.filePath(run);
        if (folder == runFolder_ || !run.startsWith(QLatin1String("run-")))
            continue;
        const QString lockPath = folder + lockSuffix;
        // A free lock means its run's process has ended, since the kernel drops flock locks on
        // exit. Holding it keeps other processes from claiming the same run.
        const int handle = takeLock(lockPath);
        if (handle < 0)
            continue; // a live run, or a folder we may not touch
        claimed_.push_back({folder, lockPath, handle});
        const QFileInfoList files =
            QDir(folder).entryInfoList({QStringLiteral("*") + copySuffix}, QDir::Files, QDir::Name);
        for (const QFileInfo& info : files) {
            QFile file(info.filePath());
            // Symlinked or unreadable copies are skipped, and copies that fail to decode are left
            // out silently.
            if (info.isSymLink() || !file.open(QIODevice::ReadOnly))
                continue;
            if (auto copy = decodeRecoveryCopy(file.readAll()))
                found.push_back({info.filePath(), std::move(*copy)});
        }
    }
    return found;
}

void RecoveryStore::releaseAbandoned()
{
    // Closing the handles frees the locks but keeps the folders and lock files, so a later start
    // can find these runs again.
    for (const Claimed& run : claimed_)
        ::close(run.handle);
    claimed_.clear();
}

void RecoveryStore::dropAbandoned()
{
    // Deletes each claimed run's folder, then its lock file, before closing the handle.
    for (const Claimed& run : claimed_) {
        QDir(run.folder).removeRecursively();
        releaseLock(run.handle, run.lockFile);
    }
    claimed_.clear();
}

} // namespace core

#include <QElapsedTimer>
#include <QTimer>

namespace core {
namespace {
qint64 monotonicMs()
{
    // Started at the first call; the elapsed time is monotonic, so changes to the wall clock do
    // not shift the delays.
    static QElapsedTimer clock = [] {
        QElapsedTimer started;
        started.start();
        return started;
    }();
    return clock.elapsed();
}
} // namespace

RecoveryTimer::RecoveryTimer(std::function<void()> due, QObject* parent)
    : QObject(parent), due_(std::move(due)), timer_(new QTimer(this))
{
    timer_->setSingleShot(true);
    // The window is cleared before due_ runs, so a change made during due_ starts a new window.
    connect(timer_, &QTimer::timeout, this, [this] {
        firstChange_ = -1;
        due_();
    });
}

// Each change restarts the single-shot timer. The first change of a burst sets the window, so the
// delay shrinks toward longestMs.
void RecoveryTimer::changed()
{
    const qint64 now = monotonicMs();
    if (firstChange_ < 0)
        firstChange_ = now;
    timer_->start(timing_.delay(firstChange_, now));
}

void RecoveryTimer::cancel()
{
    timer_->stop();
    // Cancelling also forgets the burst, so the next change starts a fresh window.
    firstChange_ = -1;
}

bool RecoveryTimer::pending() const
{
    return timer_->isActive();
}

} // namespace core

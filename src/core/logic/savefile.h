#pragma once
// Every save of the suite goes through here: written beside the target and
// renamed over it only when complete, so a failed save leaves the old file as
// it was, and a failure comes back with its reason in the words every window
// shows.
#include <QByteArray>
#include <QString>

namespace core {

// What a save came to: saved, or the reason it failed.
struct SaveResult {
    QString failure; // empty when saved
    explicit operator bool() const { return failure.isEmpty(); }
    static SaveResult failed(const QString& reason) { return SaveResult{reason}; }
};

// Writes `bytes` to `path` atomically. A folder standing at the name, or a
// file that is read-only or has all its write permissions off (also for a
// user whom the system would let write it), is never written over.
SaveResult saveFile(const QString& path, const QByteArray& bytes);

} // namespace core

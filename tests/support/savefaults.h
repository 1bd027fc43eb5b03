#pragma once
// Places where a save has to fail, for the tests of every window that saves:
// a read-only file, a file marked read-only, a read-only folder, a full file
// system, and a folder standing at the file's name. Each place holds an old file whose bytes the
// test checks afterwards.
//
// The administrator writes through permission bits, so for that user the
// read-only places are read-only mounts (a read-only bind of the file, a
// tmpfs remounted read-only) and the full file system is a small tmpfs filled
// to the last byte. For any other user the read-only places are made with
// permission bits, and no full file system can be made (the test skips).
// Every mount is made in a mount namespace of the test process's own where
// the system allows it, and is unmounted when the place goes, also after a
// failed check.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace testsupport {

// MarkedReadOnly is a file whose write permissions are all off, for every
// user: the administrator, whom the system lets write it, must keep it too.
enum class SaveFault { ReadOnlyFile, MarkedReadOnly, ReadOnlyFolder, FullFileSystem, FolderInTheWay };

// Every fault, in a fixed order, and its name for a data row.
QList<SaveFault> saveFaults();
const char* faultName(SaveFault fault);
// Whether the fault is in the folder (a new name there fails too) rather
// than at the one name.
bool faultsTheFolder(SaveFault fault);
// The rows of a save test under faults: columns "fault" and "fresh" (a new
// name rather than the old file), a row per fault and, where the fault is in
// the folder, one more with a new name.
void addSaveFaultRows();

class FaultySite {
public:
    // Makes the folder `site` under `base` (an existing, writable folder)
    // holding the file `name` with `oldBytes`, then brings in the fault. For
    // FolderInTheWay `name` is a folder holding one file with `oldBytes`.
    FaultySite(SaveFault fault, const QString& base, const QString& name, const QByteArray& oldBytes);
    ~FaultySite();
    FaultySite(const FaultySite&) = delete;
    FaultySite& operator=(const FaultySite&) = delete;

    // Empty when the place is ready; otherwise why it could not be made.
    // skipped() tells whether that is this machine's limit (a reason to
    // skip) rather than a fault of the test.
    QString problem() const { return problem_; }
    bool skipped() const { return skipped_; }

    SaveFault fault() const { return fault_; }
    // The folder of the place, and the path a save is to be written to.
    QString folder() const { return folder_; }
    QString target() const;
    // A name in the folder that holds no file (for a first save).
    QString freshName() const;

    // Empty while the place is as it was made: the old file byte-identical,
    // no other file in the folder (no half-written or temporary file left).
    // Otherwise what changed.
    QString changes() const;

private:
    bool make(const QByteArray& oldBytes);
    bool fail(const QString& why, bool skip = false);
    QStringList entries(const QString& folder) const;

    SaveFault fault_;
    QString folder_;
    QString name_;
    QByteArray old_;
    QStringList mounts_;   // unmounted in reverse order
    QStringList unlocked_; // permissions given back at the end
    QStringList expected_; // what the folder holds
    QString problem_;
    bool skipped_ = false;
};

} // namespace testsupport

/*
 * Builds the places where a save must fail and checks afterwards that the failed save left them
 * alone. The constructor runs make, which creates the folder, writes the old file, records the
 * folder's listing in expected_ and then brings in the fault; a step that goes wrong stops it
 * through fail, which leaves the reason in problem_. The destructor gives back the permissions in
 * unlocked_ and unmounts what mounts_ holds, even after a failed check. changes compares the
 * file's bytes and the folder's listing with what make recorded.
 */
#include "savefaults.h"

#include <QTest>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <sched.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace testsupport {

namespace {

const QString innerName = QStringLiteral("inside.txt");
const QString fillerName = QStringLiteral("filler");
// The small file system a full disk is made of.
constexpr const char* fullDiskOptions = "size=64k,mode=0755";

bool administrator()
{
    return geteuid() == 0;
}

QString systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// Mounts made from here on stay in this process (and vanish with it, even if
// it crashes); false where the system does not allow it, and then every mount
// is unmounted by its place.
bool ownMountNamespace()
{
    // The lambda runs once per process, so every site after the first reuses the first answer.
    static const bool own = [] {
        if (unshare(CLONE_NEWNS) != 0)
            return false;
        // Making every mount private, recursively, keeps mounts made after this from spreading to
        // the mount namespace that was shared before unshare.
        return mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
    }();
    return own;
}

bool writeAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // A short write or a failed flush counts as failure, so a caller never goes on with a partly
    // written old file.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
}

std::optional<QByteArray> readAll(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

// Writes to `path` until the file system takes no more byte.
bool fillUp(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0)
        return false;
    const QByteArray chunk(4096, 'f');
    // Each pass writes chunks of one size until a write comes up short, then halves the size:
    // 4096, 2048, and so on down to 1 byte, so even the last byte is taken.
    for (qsizetype size = chunk.size(); size > 0; size /= 2) {
        while (::write(fd, chunk.constData(), std::size_t(size)) == ssize_t(size)) {
        }
    }
    ::close(fd);
    struct statvfs space {};
    // Success is judged by the file system itself: no block left for an unprivileged writer.
    return statvfs(name.constData(), &space) == 0 && space.f_bavail == 0;
}

} // namespace

QList<SaveFault> saveFaults()
{
    return {SaveFault::ReadOnlyFile, SaveFault::MarkedReadOnly, SaveFault::ReadOnlyFolder,
            SaveFault::FullFileSystem, SaveFault::FolderInTheWay};
}

const char* faultName(SaveFault fault)
{
    switch (fault) {
    case SaveFault::ReadOnlyFile:
        return "read-only file";
    case SaveFault::MarkedReadOnly:
        return "file marked read-only";
    case SaveFault::ReadOnlyFolder:
        return "read-only folder";
    case SaveFault::FullFileSystem:
        return "full file system";
    case SaveFault::FolderInTheWay:
        return "folder in the way";
    }
    // Reached only for a value outside the enum's five cases.
    return "";
}

bool faultsTheFolder(SaveFault fault)
{
    // A new name in the same folder fails for these two, which is why addSaveFaultRows gives them
    // a second row.
    return fault == SaveFault::ReadOnlyFolder || fault == SaveFault::FullFileSystem;
}

void addSaveFaultRows()
{
    QTest::addColumn<SaveFault>("fault");
    QTest::addColumn<bool>("fresh");
    // Five faults, two of them on the folder, make seven rows, such as "read-only folder" and
    // "read-only folder, new name".
    for (const SaveFault fault : saveFaults()) {
        QTest::addRow("%s", faultName(fault)) << fault << false;
        if (faultsTheFolder(fault))
            QTest::addRow("%s, new name", faultName(fault)) << fault << true;
    }
}

FaultySite::FaultySite(SaveFault fault, const QString& base, const QString& name, const QByteArray& oldBytes)
    : fault_(fault), folder_(QDir(base).filePath(QStringLiteral("site"))), name_(name), old_(oldBytes)
{
    make(oldBytes);
}

bool FaultySite::fail(const QString& why, bool skip)
{
    // Returns false so that make can end with return fail(...); skip tells a machine's limit apart
    // from a broken step.
    problem_ = why;
    skipped_ = skip;
    return false;
}

bool FaultySite::make(const QByteArray& oldBytes)
{
    if (!QDir().mkpath(folder_))
        return fail(QStringLiteral("cannot make %1").arg(folder_));
    const QByteArray folderName = QFile::encodeName(folder_);
    const QString path = target();
    const QByteArray pathName = QFile::encodeName(path);

    // Only the administrator mounts, and never for these two: a folder in the way needs no mount,
    // and a file marked read-only is by definition plain permission bits.
    const bool mounting =
        administrator() && fault_ != SaveFault::FolderInTheWay && fault_ != SaveFault::MarkedReadOnly;
    if (mounting) {
        // Whether or not a private namespace is had, the destructor unmounts every mount it
        // listed.
        ownMountNamespace();
    } else if (fault_ == SaveFault::FullFileSystem) {
        return fail(QStringLiteral("a full file system is a small tmpfs mounted by the administrator; "
                                   "run the test as root for this case"),
                    true);
    }

    // Every mounting fault but a read-only file gets a fresh tmpfs over the folder; the small one
    // for a full file system fills quickly.
    if (mounting && fault_ != SaveFault::ReadOnlyFile) {
        const char* options = fault_ == SaveFault::FullFileSystem ? fullDiskOptions : "size=1m,mode=0755";
        if (mount("tmpfs", folderName.constData(), "tmpfs", 0, options) != 0)
            return fail(QStringLiteral("cannot mount a tmpfs here (%1)").arg(systemError(errno)), true);
        mounts_ << folder_;
    }

    if (fault_ == SaveFault::FolderInTheWay) {
        if (!QDir().mkpath(path) || !writeAll(QDir(path).filePath(innerName), oldBytes))
            return fail(QStringLiteral("cannot make the folder %1").arg(path));
    } else if (!writeAll(path, oldBytes)) {
        return fail(QStringLiteral("cannot write %1").arg(path));
    }
    // Taken after the old file is written, so the listing the save must leave is the old file
    // alone.
    expected_ = entries(folder_);

    switch (fault_) {
    case SaveFault::ReadOnlyFile:
        if (mounting) {
            // The file bound onto itself, read-only; its folder stays writable.
            if (mount(pathName.constData(), pathName.constData(), nullptr, MS_BIND, nullptr) != 0)
                return fail(QStringLiteral("cannot bind %1 (%2)").arg(path, systemError(errno)), true);
            mounts_ << path;
            // A bind mount takes the read-only flag only on a remount, which is why the bind comes
            // first.
            if (mount(nullptr, pathName.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0)
                return fail(QStringLiteral("cannot make %1 read-only (%2)").arg(path, systemError(errno)));
        } else {
            if (!QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther))
                return fail(QStringLiteral("cannot make %1 read-only").arg(path));
            unlocked_ << path;
        }
        // Opening for append proves whether writing is really refused; if not, the case is skipped
        // rather than passed.
        if (QFile probe(path); probe.open(QIODevice::Append))
            return fail(QStringLiteral("this user writes %1 all the same").arg(path), true);
        break;
    case SaveFault::MarkedReadOnly:
        if (!QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther))
            return fail(QStringLiteral("cannot make %1 read-only").arg(path));
        unlocked_ << path;
        break;
    case SaveFault::ReadOnlyFolder:
        if (mounting) {
            if (mount(nullptr, folderName.constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0)
                return fail(QStringLiteral("cannot make %1 read-only (%2)").arg(folder_, systemError(errno)));
        } else {
            if (!QFile::setPermissions(folder_, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup |
                                                    QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther))
                return fail(QStringLiteral("cannot make %1 read-only").arg(folder_));
            unlocked_ << folder_;
        }
        // A probe file that can be written means the folder is not read-only for this user; it is
        // removed again so the listing stays as recorded.
        if (writeAll(QDir(folder_).filePath(QStringLiteral("probe")), "x")) {
            QFile::remove(QDir(folder_).filePath(QStringLiteral("probe")));
            return fail(QStringLiteral("this user writes into %1 all the same").arg(folder_), true);
        }
        break;
    case SaveFault::FullFileSystem:
        if (!fillUp(QDir(folder_).filePath(fillerName)))
            return fail(QStringLiteral("cannot fill the file system at %1").arg(folder_));
        // Taken again so that the filler counts as expected and only new entries show as changes.
        expected_ = entries(folder_);
        break;
    case SaveFault::FolderInTheWay:
        break;
    }
    return true;
}

FaultySite::~FaultySite()
{
    // Owner read, write and execute come back so that the test's own cleanup can delete the place.
    for (const QString& path : std::as_const(unlocked_))
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // Reverse order unmounts later mounts before those they may sit on.
    for (auto it = mounts_.crbegin(); it != mounts_.crend(); ++it) {
        const QByteArray name = QFile::encodeName(*it);
        // A mount still in use (a file left open) is detached all the same.
        if (umount2(name.constData(), 0) != 0)
            umount2(name.constData(), MNT_DETACH);
    }
}

QString FaultySite::target() const
{
    return QDir(folder_).filePath(name_);
}

QString FaultySite::freshName() const
{
    const QFileInfo name(name_);
    // The old name's suffix is kept: "notes.txt" gives "fresh.txt", and a name with no suffix
    // gives "fresh.".
    return QDir(folder_).filePath(QStringLiteral("fresh.") + name.suffix());
}

QStringList FaultySite::entries(const QString& folder) const
{
    QStringList names =
        QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    // Sorted so that two listings compare equal whatever order the directory gives.
    names.sort();
    return names;
}

QString FaultySite::changes() const
{
    QStringList found;
    const QString path = target();
    // For a folder in the way, a save that replaced the folder, added to it or rewrote its one
    // file each shows as a change.
    if (fault_ == SaveFault::FolderInTheWay) {
        if (!QFileInfo(path).isDir())
            found << QStringLiteral("%1 is no longer a folder").arg(path);
        else if (entries(path) != QStringList{innerName})
            found << QStringLiteral("the folder %1 holds %2").arg(path, entries(path).join(u", "));
        else if (readAll(QDir(path).filePath(innerName)) != old_)
            found << QStringLiteral("the file in %1 changed").arg(path);
    } else {
        const auto bytes = readAll(path);
        if (!bytes)
            found << QStringLiteral("%1 cannot be read").arg(path);
        else if (*bytes != old_)
            found << QStringLiteral("%1 holds %2 bytes, not the old %3")
                         .arg(path)
                         .arg(bytes->size())
                         .arg(old_.size());
    }
    // Any leftover temporary or half-written file shows up here, whatever the fault.
    if (const QStringList now = entries(folder_); now != expected_)
        found
            << QStringLiteral("the folder holds [%1], not [%2]").arg(now.join(u", "), expected_.join(u", "));
    // An empty result means nothing changed; several findings are joined by "; ".
    return found.join(u"; ");
}

} // namespace testsupport

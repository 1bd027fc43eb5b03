#include "core/logic/savefile.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSaveFile>

namespace core {

SaveResult saveFile(const QString& path, const QByteArray& bytes)
{
    if (path.isEmpty())
        return SaveResult::failed(QCoreApplication::translate("core::SaveResult", "no file name"));
    const QFileInfo target(path);
    if (target.isDir())
        return SaveResult::failed(QCoreApplication::translate("core::SaveResult", "a folder has that name"));
    const auto writeBits = QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    if (target.exists() && (!target.isWritable() || !(target.permissions() & writeBits)))
        return SaveResult::failed(QCoreApplication::translate("core::SaveResult", "the file is read-only"));

    QSaveFile file(path);
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly))
        return SaveResult::failed(file.errorString());
    // The bytes are pushed out before the commit: a write that fails only
    // then (a full disk) would otherwise be renamed over the old file,
    // because commit() does not see an error of its own final flush.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return SaveResult::failed(reason);
    }
    if (!file.commit())
        return SaveResult::failed(file.errorString());
    return {};
}

} // namespace core

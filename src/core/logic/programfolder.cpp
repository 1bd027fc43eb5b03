/*
 * Finds the program folder, which tests may override, and turns backslash-relative names into real
 * paths. programPath cleans the joined name, then resolveCaseInsensitive walks it part by part,
 * matching each missing part case-insensitively against its directory's entries.
 */
#include "core/logic/programfolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace core {
namespace {

// An empty value means no override is set.
QString& folderOverride()
{
    static QString folder;
    return folder;
}

} // namespace

QString programFolder()
{
    if (!folderOverride().isEmpty())
        return folderOverride();
    // Without an application object, the current directory is used.
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    return QDir::currentPath();
}

void setProgramFolderForTesting(const QString& folder)
{
    folderOverride() = folder;
}

QString resolveCaseInsensitive(const QString& path)
{
    if (QFileInfo::exists(path))
        return path;
    const QStringList parts = path.split(QLatin1Char('/'));
    QString resolved = parts.first(); // "" for an absolute path
    for (qsizetype i = 1; i < parts.size(); ++i) {
        const QString& part = parts[i];
        const QString candidate = resolved + QLatin1Char('/') + part;
        // Empty parts, from a leading or doubled slash, and parts that already exist are kept as
        // they are.
        if (part.isEmpty() || QFileInfo::exists(candidate)) {
            resolved = candidate;
            continue;
        }
        const QDir dir(resolved.isEmpty() ? QStringLiteral("/") : resolved);
        const QStringList entries =
            dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        // When no entry matches, the part is kept as written; any later parts then look in a
        // folder that does not exist, so they stay as written too.
        QString match = part;
        for (const QString& entry : entries) {
            if (entry.compare(part, Qt::CaseInsensitive) == 0) {
                match = entry;
                break;
            }
        }
        resolved += QLatin1Char('/') + match;
    }
    return resolved;
}

QString programPath(const QString& relativeName)
{
    QString relative = relativeName;
    relative.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return resolveCaseInsensitive(QDir::cleanPath(programFolder() + relative));
}

} // namespace core

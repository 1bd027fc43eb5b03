/*
 * Carries out FileDialog's open and save calls on top of QFileDialog's static getters, with two
 * pieces of process-wide state. One is a test chooser that, when set, replaces the dialog; the
 * other maps a file kind to the folder of the last accepted file. show builds a start path from
 * StartFolder, that map and the documents folder, and turns the pipe-separated Filter into Qt's
 * form. On success it stores the chosen path in FileName and records its folder under the filter's
 * kind.
 */
#include "core/ui/filedialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHash>
#include <QStandardPaths>

namespace core {
namespace {

FileDialog::Chooser& chooserOverride()
{
    // An empty std::function means there is no override, so setting an empty chooser brings back
    // the real dialog.
    static FileDialog::Chooser chooser;
    return chooser;
}

// The folder last chosen in this run, by kind of file.
QHash<QString, QString>& lastFolders()
{
    static QHash<QString, QString> folders;
    return folders;
}

// The user's documents folder, or home when there is none.
QString documentsFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documents.isEmpty() && QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

} // namespace

void FileDialog::setChooserForTesting(Chooser chooser)
{
    chooserOverride() = std::move(chooser);
}

QString FileDialog::qtFilter() const
{
    // Fields pair up as description then pattern. For example, "Text|*.txt;*.log|All|*.*" gives
    // "Text (*.txt *.log);;All (*.*)", and a trailing field with no partner is ignored.
    const QStringList fields = Filter.split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i + 1 < fields.size(); i += 2) {
        const QString patterns = QString(fields[i + 1]).replace(QLatin1Char(';'), QLatin1Char(' '));
        // A description that already names its patterns ("文本文档(*.txt)") is
        // not given them a second time.
        if (fields[i].trimmed().endsWith(QLatin1Char('(') + patterns + QLatin1Char(')')))
            filters << fields[i].trimmed();
        else
            filters << QStringLiteral("%1 (%2)").arg(fields[i], patterns);
    }
    return filters.join(QStringLiteral(";;"));
}

bool FileDialog::ShowOpen()
{
    return show(Mode::Open);
}
bool FileDialog::ShowSave()
{
    return show(Mode::Save);
}

QString FileDialog::kindOf(const QString& filter)
{
    const QStringList fields = filter.split(QLatin1Char('|'));
    // The kind is the whole second field, lowercased: "Text|*.TXT;*.log" gives "*.txt;*.log". A
    // filter with fewer than two fields gives an empty kind, which still keys a folder entry.
    return fields.size() > 1 ? fields[1].trimmed().toLower() : QString();
}

QString FileDialog::lastFolder(const QString& kind)
{
    return lastFolders().value(kind);
}

void FileDialog::forgetFoldersForTesting()
{
    lastFolders().clear();
}

QString FileDialog::startPath(Mode mode) const
{
    // Preference order: a StartFolder that exists, then the last folder for this kind, then the
    // documents folder. A save also falls back to the documents folder when the chosen folder is
    // not writable.
    QString folder =
        StartFolder.isEmpty() || !QFileInfo(StartFolder).isDir() ? lastFolder(kindOf(Filter)) : StartFolder;
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = documentsFolder();
    if (mode == Mode::Save && !QFileInfo(folder).isWritable())
        folder = documentsFolder();
    const QString name = FileName.isEmpty() ? QString() : QFileInfo(FileName).fileName();
    // Only the name part of FileName is used, so the folder of a previous choice never overrides
    // the folder chosen above.
    return name.isEmpty() ? folder : QDir(folder).filePath(name);
}

bool FileDialog::show(Mode mode)
{
    std::optional<QString> chosen;
    if (chooserOverride()) {
        chosen = chooserOverride()(mode, *this);
    } else {
        const QString start = startPath(mode);
        const QString path = mode == Mode::Open
                                 ? QFileDialog::getOpenFileName(owner_, QString(), start, qtFilter())
                                 : QFileDialog::getSaveFileName(owner_, QString(), start, qtFilter());
        if (!path.isEmpty())
            chosen = path;
    }
    // An empty string from the chooser counts as a cancel, the same as no result at all.
    if (!chosen || chosen->isEmpty())
        return false;
    FileName = *chosen;
    lastFolders().insert(kindOf(Filter), QFileInfo(FileName).absolutePath());
    return true;
}

} // namespace core

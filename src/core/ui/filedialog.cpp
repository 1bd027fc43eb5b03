#include "core/ui/filedialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

namespace core {
namespace {

FileDialog::Chooser& chooserOverride()
{
    static FileDialog::Chooser chooser;
    return chooser;
}

} // namespace

void FileDialog::setChooserForTesting(Chooser chooser)
{
    chooserOverride() = std::move(chooser);
}

QString FileDialog::qtFilter() const
{
    const QStringList fields = Filter.split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i + 1 < fields.size(); i += 2)
        filters << QStringLiteral("%1 (%2)").arg(
            fields[i], QString(fields[i + 1]).replace(QLatin1Char(';'), QLatin1Char(' ')));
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

QString FileDialog::startPath(Mode mode) const
{
    const QString start = FileName.isEmpty() ? InitDir : FileName;
    if (mode == Mode::Open || start.isEmpty())
        return start;
    const QFileInfo info(start);
    const bool isFolder = FileName.isEmpty() || info.isDir();
    const QString folder = isFolder ? start : info.absolutePath();
    if (QFileInfo(folder).isWritable())
        return start;
    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (documents.isEmpty() || !QFileInfo(documents).isDir())
        documents = QDir::homePath();
    return isFolder ? documents : QDir(documents).filePath(info.fileName());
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
    if (!chosen || chosen->isEmpty())
        return false;
    FileName = *chosen;
    return true;
}

} // namespace core

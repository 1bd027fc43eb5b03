/*
 * File helpers for the window tests: readBytes returns a file's whole content or a marker text
 * when it cannot be opened, and writeBytes reports whether every byte was written.
 */
#include "support_files.h"

#include <QFile>

namespace editortest {

QByteArray readBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace editortest

#pragma once
// Files on disk in the editor's window tests.
#include <QByteArray>
#include <QString>

namespace editortest {

// The file's bytes, or "<unreadable>".
QByteArray readBytes(const QString& path);
// Writes the bytes; false when the file cannot be written whole.
bool writeBytes(const QString& path, const QByteArray& bytes);

} // namespace editortest

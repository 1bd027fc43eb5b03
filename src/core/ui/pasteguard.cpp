#include "core/ui/pasteguard.h"

#include <QMimeData>
#include <QTextCursor>

namespace core {

QString pastableText(const QMimeData* source)
{
    // Only the plain text is asked for: the list of formats of an ownerless
    // clipboard is empty, which Qt's own insertion does not expect.
    if (!source || !source->hasText())
        return {};
    return source->text();
}

PlainTextBox::PlainTextBox(QWidget* parent) : QPlainTextEdit(parent) {}

bool PlainTextBox::canInsertFromMimeData(const QMimeData* source) const
{
    return !isReadOnly() && !pastableText(source).isEmpty();
}

void PlainTextBox::insertFromMimeData(const QMimeData* source)
{
    if (isReadOnly())
        return;
    const QString text = pastableText(source);
    if (text.isEmpty())
        return;
    QTextCursor cursor = textCursor();
    cursor.beginEditBlock();
    cursor.insertText(text);
    cursor.endEditBlock();
    setTextCursor(cursor);
    ensureCursorVisible();
}

} // namespace core

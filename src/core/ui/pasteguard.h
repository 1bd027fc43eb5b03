#pragma once
// Paste that cannot crash. Qt's rich text control (behind QPlainTextEdit and
// QTextEdit) faults on a clipboard or primary selection that has no owner, as
// after logging in or once the program that copied has ended. Text boxes of
// the suite paste through here instead: the clipboard's plain text, and only
// when there is some.
#include <QPlainTextEdit>

class QMimeData;

namespace core {

// The plain text a paste or drop of `source` inserts; empty when there is
// nothing to insert (no data, no owner, only a picture, empty text).
QString pastableText(const QMimeData* source);

// A plain text box whose paste (Ctrl+V, Shift+Insert, commands that send
// them, middle click, drop) inserts pastableText() as one undo step, and
// nothing when it is empty or the box is read-only.
class PlainTextBox : public QPlainTextEdit {
public:
    explicit PlainTextBox(QWidget* parent = nullptr);

protected:
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
};

} // namespace core

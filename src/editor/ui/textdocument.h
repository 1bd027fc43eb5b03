#pragma once
// frmchildtxt, a document window of the text editor: one text box `txt`
// holding the document's text, and what the document knows about its file
// (path, encoding, the line breaks it was read with).
#include "editor/logic/linebreaks.h"
#include "editor/logic/textfile.h"
#include "editor/logic/textformat.h"

#include <QWidget>
#include <optional>

class QPlainTextEdit;

namespace editor {

class TextDocument : public QWidget {
    Q_OBJECT
public:
    explicit TextDocument(QWidget* parent = nullptr);

    QPlainTextEdit* text() const { return txt; }

    // The document's file; empty for an untitled document.
    QString path() const { return path_; }
    void setPath(const QString& path) { path_ = path; }
    // False when the file could not be read when the document was opened, so
    // the document does not hold the file's text.
    bool holdsFile() const { return holdsFile_; }
    void setHoldsFile(bool holds) { holdsFile_ = holds; }

    TextEncoding encoding() const { return encoding_; }

    // Puts a file's text into the text box with the caret at the start; the
    // encoding and each line's break are kept for the save.
    void setFileText(DecodedText decoded);
    // The bytes the document is saved as: its text in its encoding, each line
    // ended as it was read (new lines as the file's lines, or CR LF).
    QByteArray savedBytes() const;

    // Font and theme colours; each missing part of the look is left as it is.
    void applyLook(const TextLook& look);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QPlainTextEdit* txt = nullptr;
    QString path_;
    bool holdsFile_ = true;
    TextEncoding encoding_ = TextEncoding::Utf8;
    // The break every line of the file ended with; nothing when they differed,
    // and then each line keeps its own in its block state.
    std::optional<LineBreak> lineBreak_ = usualLineBreak;
};

} // namespace editor

#pragma once
// frmchildtxt, a document window of the text editor: one text box `txt`
// holding the document's text, and what the document knows about its file
// (path, encoding, the line breaks it was read with).
#include "editor/logic/linebreaks.h"
#include "editor/logic/textfile.h"
#include "editor/logic/textformat.h"
#include "editor/logic/textrecovery.h"

#include <QWidget>
#include <functional>
#include <optional>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QFrame;

namespace editor {

class DocumentTextBox;

class TextDocument : public QWidget {
    Q_OBJECT
public:
    explicit TextDocument(QWidget* parent = nullptr);

    QPlainTextEdit* text() const;
    DocumentTextBox* textBox() const { return txt; }

    // The document's file; empty for an untitled document.
    QString path() const { return path_; }
    void setPath(const QString& path) { path_ = path; }
    // False when the file could not be read when the document was opened, so
    // the document does not hold the file's text.
    bool holdsFile() const { return holdsFile_; }
    void setHoldsFile(bool holds) { holdsFile_ = holds; }

    TextEncoding encoding() const { return encoding_; }
    // Saves from now on in `encoding` (the text stays as it is).
    void setEncoding(const TextEncoding& encoding);
    // The position of the first character the document's encoding cannot
    // write, or nothing.
    std::optional<qsizetype> firstUnwritable() const;

    // The bar above the text offering to reopen the file in `name`
    // (`encodinghint`, its button `encodinghint_reopen` and its close button
    // `encodinghint_close`); hidden again by either button or a reopen.
    void offerEncoding(const QString& name);
    void hideEncodingOffer();
    // The encoding the bar offers while it shows; empty when it is hidden.
    QString offeredEncoding() const;

    // Puts a file's text into the text box with the caret at the start; the
    // encoding and each line's break are kept for the save.
    void setFileText(DecodedText decoded);
    // The bytes the document is saved as: its text in its encoding, each line
    // ended as it was read (new lines as the file's lines, or CR LF).
    QByteArray savedBytes() const;

    // Font and theme colours; each missing part of the look is left as it is.
    void applyLook(const TextLook& look);

    // Whether the text differs from what was last opened or saved (undoing
    // back to that text counts as unchanged).
    bool isModified() const;

    // What a recovery copy keeps besides the text, and the copy's payload:
    // the text is taken now, and turned into bytes where the function runs.
    TextRecovery recoveryState() const;
    std::function<QByteArray()> recoveryPayload() const;
    // Takes over a recovered document: text, encoding, file and lock; it
    // stays modified until saved.
    void restore(const TextRecovery& recovered);
    QString recoveryKey() const { return recoveryKey_; }
    void setRecoveryKey(const QString& key) { recoveryKey_ = key; }

    // Asked when the document is about to close; false keeps it open.
    void setCloseGuard(std::function<bool(TextDocument*)> guard) { closeGuard_ = std::move(guard); }

Q_SIGNALS:
    // The user accepted the bar's offer.
    void reopenRequested(const QString& name);
    void encodingChanged();

protected:
    void resizeEvent(QResizeEvent* event) override;
    // A new interface language sets the captions and the offer's words again.
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void showOfferTexts();
    void placeChildren();

    DocumentTextBox* txt = nullptr;
    QFrame* encodinghint = nullptr;
    QLabel* hintText_ = nullptr;
    QPushButton* encodinghint_reopen = nullptr;
    QPushButton* encodinghint_close = nullptr;
    QString offered_;
    QString path_;
    bool holdsFile_ = true;
    TextEncoding encoding_ = TextEncoding::Utf8;
    // The break every line of the file ended with; nothing when they differed,
    // and then each line keeps its own in its block state.
    std::optional<LineBreak> lineBreak_ = usualLineBreak;
    QString recoveryKey_;
    std::function<bool(TextDocument*)> closeGuard_;

    // The break after each line, as the save writes them.
    std::function<LineBreak(qsizetype)> breakAfterLine() const;
};

} // namespace editor

#pragma once
// mdifrmtextboard ("Torvane 文本编辑器"): the text editor's frame. It holds any
// number of document windows, makes and opens text files, saves them, prints
// the active one, arranges the windows and opens the format dialog.
#include "core/ui/workinprogress.h"
#include "editor/logic/session.h"

#include <QByteArrayView>
#include <QMainWindow>
#include <QPointer>
#include <QSet>
#include <functional>
#include <memory>
#include <optional>

class QAction;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QPaintDevice;
class QPlainTextEdit;
class QPrinter;
class QTimer;
class QToolBar;

namespace core {
class FileDialog;
class FileDrop;
class RecoveryStore;
} // namespace core
namespace options {
class DialogOpenings;
}

namespace editor {

struct DecodedText;
class EditCommands;
class FormatDialog;
class TextDocument;
struct TextRecovery;

class TextBoardFrame : public QMainWindow, public core::WorkInProgress {
    Q_OBJECT
public:
    TextBoardFrame(EditorSession& session, options::DialogOpenings& openings, QWidget* parent = nullptr);
    ~TextBoardFrame() override;

    // New: an untitled document numbered on from every one made in the run.
    TextDocument* newtextdocument();
    // A new untitled document holding `text` (another tool's output), not yet
    // saved: closing it asks first.
    TextDocument* newDocumentWithText(const QString& text);
    // Open: asks for a file and shows its text in a new document; a cancel
    // ends the command.
    void openDocument();
    // Opens the file `name` in a new document exactly as Open does after the
    // dialog (the command line, a drop on the frame).
    TextDocument* openFile(const QString& name);
    // "Reopen with encoding": reads the document's file again in the
    // catalogue encoding `name` and saves it in that encoding from then on.
    // A modified document asks first (Save, Don't save, Cancel); a file that
    // does not read exactly in the encoding is left as it was, with a note.
    // False when the document was not reopened.
    bool reopenDocument(TextDocument* document, const QString& name);
    // View ▸ line numbers and word wrap, for every document.
    void setLineNumbers(bool shown);
    void setWordWrap(bool wrapped);
    // Save: writes the active document to the file in its caption; a document
    // without a file (or whose file could not be read) asks for a name first
    // and then carries it as its caption.
    void saveDocument();
    // Save as: writes the active document to a file the user chooses; the
    // caption stays.
    void saveDocumentAs();
    // Close / Close all: a modified document is closed only after the user
    // saved it or chose not to; Cancel (or a save that fails) keeps every
    // document open.
    void closeDocument();
    void closeAllDocuments();
    // Asks about each modified document in turn (Save, Don't save, Cancel);
    // true when all of them may now be thrown away.
    bool settleAll();
    // Whether a modified document remains that the user was not asked about.
    bool holdsUnsettledWork() const override;

    // Keeps recovery copies of modified documents in `store` (nothing without one).
    void setRecovery(core::RecoveryStore* store);
    // Writes the copies due now, at once.
    void copyAllForRecovery();
    // Opens a recovered document, modified.
    TextDocument* restoreDocument(const TextRecovery& recovered);

    // The work in progress: each file named opens as by openFile; the
    // documents are asked about as settleAll asks; a text copy opens as
    // restoreDocument opens it.
    void openFiles(const QStringList& paths) override;
    bool settleWork() override;
    void copyWorkForRecovery() override;
    bool restoreWork(const core::RecoveryCopy& copy) override;
    // Quick print on the default printer.
    void quickPrint();
    // Print...: the system's print dialog (printer, pages, a PDF file), then
    // the active document as quick print lays it out.
    void printWithDialog();
    // Print preview: the pages as they would print, with a print button.
    void printPreview();
    // The printer the dialogs set up; it keeps the choices of the run.
    QPrinter& printer();
    // Prints the active document on `destination` (a printer, a PDF writer or
    // any paint device) in its font; with no document only the job ends.
    // Returns the pages printed.
    int printanywhere(QPaintDevice& destination);
    // The read-only switch: every document, and those made later, follow it.
    void setReadOnly(bool locked);
    bool readOnly() const;

    void tileHorizontally();
    void tileVertically();
    void cascade();
    void arrangeIcons();

    // "文字格式设置...": opens the format dialog (making it if needed).
    void showFormatDialog();

    // The active document (the one that has the focus inside the frame).
    TextDocument* activeDocument() const;
    QPlainTextEdit* activeText() const;
    QList<TextDocument*> documents() const;
    QMdiArea* area() const { return area_; }
    // The window of a document inside the frame.
    QMdiSubWindow* windowOf(TextDocument* document) const;

    // The note in the status bar (a failed save, a file that could not be read).
    QString note() const;

Q_SIGNALS:
    // The frame really closes (not when the user keeps it open for a document
    // not yet saved).
    void closed();
    void aboutRequested();

protected:
    // Asks about each document not yet saved first; an answer may keep the
    // frame open.
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // A new interface language sets every caption again.
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    void createActions();
    void createMenus();
    void createToolBar();
    void createFilePopup();
    void createReopenMenu(QMenu* file);
    void createViewMenu();
    void createStatusFields();
    // The encoding to offer reopening a file in, where the usual reading
    // of its bytes looks wrong.
    static std::optional<QString> encodingToOffer(QByteArrayView bytes, const DecodedText& usual);
    // Before a save: a document whose encoding cannot hold a character asks
    // to save in UTF-8 instead; false when the user cancels.
    bool settleEncoding(TextDocument* document);
    // The status bar's fields follow the active document.
    void followActiveDocument();
    void showEncoding();
    void showPosition();
    void showCounts();
    // An already open document of the file `path`, if any.
    TextDocument* documentOfFile(const QString& path) const;
    // The editing commands' action behind a tool bar key ("cut", "copy",
    // "paste", "delete", "undo", "search", "change").
    QAction* editAction(const char* key) const;

    // A document window with the stored look and the read-only switch, not
    // shown yet; showDocument shows it and gives it the focus.
    TextDocument* addDocument(const QString& caption);
    void showDocument(TextDocument* document);
    // Installs the editing pop-up menu on a new document's text box.
    void attachDocument(TextDocument* document);
    // Asks for the file name to save under; nothing after a cancel.
    std::optional<QString> askSaveName(TextDocument* document);
    // Save on one document; false when nothing was written.
    bool save(TextDocument* document);
    // Asks about the modified ones of `documents`; see settleAll.
    bool settle(const QList<TextDocument*>& documents);
    bool allowClose(TextDocument* document);
    void copyForRecovery(TextDocument* document);
    void forgetCopy(TextDocument* document);
    void showModifiedMark();
    void prepareFileDialog(const QString& filter);
    bool writeDocument(TextDocument* document, const QString& path);
    // Prints `document` on the printer the dialogs set up, its page range.
    void printOnPrinter(TextDocument* document);
    void showNote(const QString& text);
    QList<QMdiSubWindow*> shownWindows() const;

    EditorSession& session_;
    options::DialogOpenings& openings_;
    std::unique_ptr<core::FileDialog> cdl;
    QMdiArea* area_ = nullptr;
    QToolBar* Toolbar1 = nullptr;
    QLabel* noteLabel_ = nullptr;
    core::FileDrop* fileDrop_ = nullptr;
    QLabel* modifiedMark_ = nullptr;
    QLabel* encodingStatus_ = nullptr;
    QLabel* lineColumn_ = nullptr;
    QLabel* wordCount_ = nullptr;
    QTimer* countTimer_ = nullptr;
    QPointer<TextDocument> followed_;
    QMenu* reopenwith = nullptr;
    QAction* linenumbersAction = nullptr;
    QAction* wordwrapAction = nullptr;
    core::RecoveryStore* recovery_ = nullptr;
    // Documents the user chose not to save, on their way to closing.
    QSet<TextDocument*> released_;
    QMenu* popupmenu_file = nullptr;
    EditCommands* editCommands_ = nullptr;
    QPointer<FormatDialog> frmlanguage;

    QAction* newAction = nullptr;
    QAction* openAction = nullptr;
    QAction* closeAction = nullptr;
    QAction* closeallAction = nullptr;
    QAction* saveAction = nullptr;
    QAction* saveasAction = nullptr;
    QAction* printAction = nullptr;
    QAction* printdialogAction = nullptr;
    QAction* printpreviewAction = nullptr;
    std::unique_ptr<QPrinter> printer_;
    QAction* quitAction = nullptr;
    QAction* readonlyAction = nullptr;
    QAction* fontAction = nullptr;
    QAction* horizontalAction = nullptr;
    QAction* verticalAction = nullptr;
    QAction* cascadeAction = nullptr;
    QAction* arrangeiconsAction = nullptr;
    QAction* aboutAction = nullptr;
};

} // namespace editor

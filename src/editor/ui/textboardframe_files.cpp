// The frame's file commands: new, open, save, save as, close and printing.
#include "core/logic/programfolder.h"
#include "core/logic/savefile.h"
#include "core/ui/filedialog.h"
#include "editor/logic/arrangement.h"
#include "editor/logic/textfile.h"
#include "editor/ui/quickprint.h"
#include "editor/ui/textboardframe.h"
#include "editor/ui/textdocument.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTextCursor>
#include <QTextDocument>
#include <optional>

namespace editor {
namespace {

// The filters' words are translated when a dialog opens.
const char* const openFilter = QT_TRANSLATE_NOOP("editor::TextBoardFrame", "文本文档(*.txt)|*.txt");
const char* const saveFilter =
    QT_TRANSLATE_NOOP("editor::TextBoardFrame", "文本文档(*.txt)|*.txt|JPEG|*.jpg|BMP|*.bmp|PNG|*.png");

// Files above this size are not read: the text box counts its characters in
// 32 bits, and a file this large is no text a person edits.
constexpr qint64 largestFile = qint64(1) << 30;

// Either bytes holds the whole file and problem is empty, or bytes is empty and problem holds the
// translated reason that openFile puts in the status note.
struct ReadFile {
    std::optional<QByteArray> bytes;
    QString problem;
};

// The bytes of a regular file; nothing (with the reason) for anything that
// cannot be read whole: a folder, a device, a vanished path, a file too large.
ReadFile readFile(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return {std::nullopt,
                QCoreApplication::translate("editor::TextBoardFrame", "未能读取：%1 不存在").arg(path)};
    if (!info.isFile())
        return {std::nullopt,
                QCoreApplication::translate("editor::TextBoardFrame", "未能读取：%1 不是文件").arg(path)};
    // The limit is inclusive. A file of exactly 1073741824 bytes is read, while one of 1073741825
    // bytes gets the "too large" note.
    if (info.size() > largestFile)
        return {std::nullopt,
                QCoreApplication::translate("editor::TextBoardFrame", "未能读取：%1 太大").arg(path)};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {std::nullopt, QCoreApplication::translate("editor::TextBoardFrame", "未能读取：%1（%2）")
                                  .arg(path, file.errorString())};
    QByteArray bytes = file.readAll();
    // readAll returns whatever it got before a failure, so a read error rejects the file rather
    // than opening a partial text.
    if (file.error() != QFileDevice::NoError)
        return {std::nullopt, QCoreApplication::translate("editor::TextBoardFrame", "未能读取：%1（%2）")
                                  .arg(path, file.errorString())};
    return {std::move(bytes), QString()};
}

} // namespace

void TextBoardFrame::prepareFileDialog(const QString& filter)
{
    cdl->InitDir = core::programFolder();
    cdl->Filter = filter;
    // StartFolder is cleared so that the folder askSaveName set for one document does not carry
    // over into the next dialog. askSaveName sets it again only after this call.
    cdl->StartFolder.clear();
}

TextDocument* TextBoardFrame::addDocument(const QString& caption)
{
    auto* document = new TextDocument;
    document->applyLook(lookOf(session_.thisfont));
    // A new document follows the current session font and the read-only switch.
    document->text()->setReadOnly(readOnly());
    document->setWindowTitle(caption);
    QMdiSubWindow* window = area_->addSubWindow(document);
    // The window is deleted when it closes, so documents() and windowOf no longer see it.
    window->setAttribute(Qt::WA_DeleteOnClose);
    const QSize room = area_->viewport()->size();
    // The window takes three fifths of the visible area, but never less than 400×300. For example,
    // a 1000×400 area gives 600×300, because 400 × 3 / 5 = 240 is raised to 300.
    window->resize(std::max(room.width() * 3 / 5, 400), std::max(room.height() * 3 / 5, 300));
    attachDocument(document);
    return document;
}

void TextBoardFrame::showDocument(TextDocument* document)
{
    QMdiSubWindow* window = windowOf(document);
    window->show();
    // Wholly inside the area, where the area's placement would let it run over.
    const QRect inside = fitInside(window->geometry(), area_->viewport()->rect());
    if (inside != window->geometry())
        window->setGeometry(inside);
    area_->setActiveSubWindow(window);
    document->text()->setFocus();
}

TextDocument* TextBoardFrame::newtextdocument()
{
    // The counter lives in the session and is never decreased here, so closing an untitled
    // document does not free its number.
    ++session_.untitledcount;
    TextDocument* document = addDocument(untitledCaption(session_.untitledcount));
    showDocument(document);
    return document;
}

TextDocument* TextBoardFrame::newDocumentWithText(const QString& text)
{
    TextDocument* document = newtextdocument();
    // Written as an edit, so the document counts as modified.
    QTextCursor cursor(document->text()->document());
    cursor.insertText(text);
    // The insertion leaves the cursor at the end of the text, so it is moved back to show the text
    // from its start.
    document->text()->moveCursor(QTextCursor::Start);
    return document;
}

void TextBoardFrame::openDocument()
{
    prepareFileDialog(tr(openFilter));
    if (!cdl->ShowOpen())
        return;
    openFile(cdl->FileName);
}

TextDocument* TextBoardFrame::documentOfFile(const QString& path) const
{
    const QFileInfo wanted(path);
    const QString canonical = wanted.canonicalFilePath();
    for (TextDocument* document : documents()) {
        // Documents without a path, or whose file could not be read, are skipped, so opening that
        // file again makes a fresh attempt.
        if (document->path().isEmpty() || !document->holdsFile())
            continue;
        const QFileInfo held(document->path());
        // Absolute paths match first. Canonical paths also catch a file reached through a link. An
        // empty canonical path (the file does not exist) is never compared, or it would match any
        // held document whose file is also gone.
        if (held.absoluteFilePath() == wanted.absoluteFilePath() ||
            (!canonical.isEmpty() && held.canonicalFilePath() == canonical))
            return document;
    }
    return nullptr;
}

TextDocument* TextBoardFrame::openFile(const QString& name)
{
    // The path is made absolute so that the caption, the duplicate check and later saves all use
    // one full path.
    const QString path = QFileInfo(name).absoluteFilePath();
    // A file already open is not opened twice: its document comes to the
    // front, so two documents never hold diverging edits of one file.
    if (TextDocument* open = documentOfFile(path)) {
        if (QMdiSubWindow* window = windowOf(open))
            if (window->isMinimized())
                window->showNormal();
        showDocument(open);
        showNote(tr("%1 已经打开").arg(path));
        return open;
    }
    ReadFile read = readFile(path);
    // A failed read still gives a document, captioned with the path, so the user sees what was
    // asked for.
    TextDocument* document = addDocument(path);
    document->setPath(path);
    if (read.bytes) {
        DecodedText decoded = decodeText(*read.bytes);
        const std::optional<QString> offer = encodingToOffer(*read.bytes, decoded);
        // The raw bytes are released once they have been decoded and checked, before the text
        // moves into the document.
        read.bytes.reset();
        document->setFileText(std::move(decoded));
        if (offer)
            document->offerEncoding(*offer);
        showNote(QString());
    } else {
        // The document is empty, and a save asks for a name rather than
        // overwrite the file it could not read.
        document->setHoldsFile(false);
        showNote(read.problem);
    }
    showDocument(document);
    return document;
}

std::optional<QString> TextBoardFrame::askSaveName(TextDocument* document)
{
    prepareFileDialog(tr(saveFilter));
    // The proposed name is the document's file, or its caption when it has none (for example, an
    // untitled caption).
    cdl->FileName = document->path().isEmpty() ? document->windowTitle() : document->path();
    // A document with a file is saved next to it unless the user goes elsewhere.
    if (!document->path().isEmpty())
        cdl->StartFolder = QFileInfo(document->path()).absolutePath();
    if (!cdl->ShowSave())
        return std::nullopt;
    // The chosen name is made absolute, matching the paths that openFile stores.
    return QFileInfo(cdl->FileName).absoluteFilePath();
}

void TextBoardFrame::saveDocument()
{
    if (TextDocument* document = activeDocument())
        save(document);
}

bool TextBoardFrame::save(TextDocument* document)
{
    // The file must still be a regular file now. If it was deleted or replaced by a folder since
    // it was opened, Save asks for a name instead of writing blindly.
    const bool fileExists =
        !document->path().isEmpty() && document->holdsFile() && QFileInfo(document->path()).isFile();
    if (fileExists) {
        if (!writeDocument(document, document->path()))
            return false;
        document->text()->document()->setModified(false);
        return true;
    }
    // No file under the caption yet: the user names one, and after a
    // successful write the document carries that name.
    const std::optional<QString> path = askSaveName(document);
    if (!path || !writeDocument(document, *path))
        return false;
    // Path, holdsFile and caption change only after the write succeeds. A failed or cancelled save
    // leaves the document as it was and still modified.
    document->setPath(*path);
    document->setHoldsFile(true);
    document->setWindowTitle(*path);
    document->text()->document()->setModified(false);
    return true;
}

void TextBoardFrame::saveDocumentAs()
{
    TextDocument* document = activeDocument();
    if (!document)
        return;
    if (const std::optional<QString> path = askSaveName(document))
        writeDocument(document, *path);
}

bool TextBoardFrame::writeDocument(TextDocument* document, const QString& path)
{
    // The encoding question comes first, so a cancel writes nothing at all. A success clears any
    // old note; a failure shows the path and the reason.
    if (!settleEncoding(document))
        return false;
    const core::SaveResult saved = core::saveFile(path, document->savedBytes());
    showNote(saved ? QString() : tr("未能保存：%1（%2）").arg(path, saved.failure));
    return bool(saved);
}

void TextBoardFrame::closeDocument()
{
    if (QMdiSubWindow* window = area_->currentSubWindow())
        window->close();
}

void TextBoardFrame::closeAllDocuments()
{
    // Every modified document is settled before any window closes, so a Cancel leaves all of them
    // open.
    if (settleAll())
        area_->closeAllSubWindows();
}

int TextBoardFrame::printanywhere(QPaintDevice& destination)
{
    TextDocument* document = activeDocument();
    if (!document)
        return 0;
    // Returns the page count from printText, or 0 with no document.
    return printText(*document->text()->document(), destination);
}

void TextBoardFrame::quickPrint()
{
    TextDocument* document = activeDocument();
    if (!document)
        return;
    // With no default printer, no job is started at all.
    if (QPrinterInfo::defaultPrinter().isNull()) {
        showNote(tr("未能打印：没有打印机"));
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(document->windowTitle());
    // Zero pages printed counts as a failure, and the printer is named in the note.
    if (printanywhere(printer) == 0)
        showNote(tr("未能打印：%1").arg(printer.printerName()));
    else
        showNote(QString());
}

QPrinter& TextBoardFrame::printer()
{
    // The printer is made on first use and kept for the whole run, so the print and preview
    // dialogs remember each other's choices.
    if (!printer_)
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *printer_;
}

void TextBoardFrame::printOnPrinter(TextDocument* document)
{
    QPrinter& target = printer();
    PageRange range;
    // The range stays at its default unless the dialog chose a page range, in which case the
    // from/to pages are passed on.
    if (target.printRange() == QPrinter::PageRange)
        range = {target.fromPage(), target.toPage()};
    if (printText(*document->text()->document(), target, range) == 0)
        showNote(
            tr("未能打印：%1")
                .arg(target.outputFileName().isEmpty() ? target.printerName() : target.outputFileName()));
    else
        showNote(QString());
}

void TextBoardFrame::printWithDialog()
{
    TextDocument* document = activeDocument();
    if (!document)
        return;
    printer().setDocName(document->windowTitle());
    // This runs only when no output file has been set and no printer exists. The proposed PDF
    // takes the caption's base name: a caption of "notes.txt" gives "notes.pdf".
    if (printer().outputFileName().isEmpty() && QPrinterInfo::availablePrinters().isEmpty()) {
        // No printer: the dialog offers a PDF file named after the document
        // where the user's files are.
        core::FileDialog where;
        where.Filter = QStringLiteral("PDF|*.pdf");
        where.FileName = QFileInfo(document->windowTitle()).completeBaseName() + QStringLiteral(".pdf");
        printer().setOutputFileName(where.startPath(core::FileDialog::Mode::Save));
    }
    auto* dialog = new QPrintDialog(&printer(), this);
    dialog->setObjectName(QStringLiteral("printdialog"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // Printing a selection is turned off and choosing a page range is turned on; printOnPrinter
    // reads that range.
    dialog->setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog->setOption(QAbstractPrintDialog::PrintPageRange, true);
    // The dialog is opened without blocking, so the document may close while it is open. The
    // QPointer turns that case into doing nothing, instead of printing a deleted document.
    QPointer<TextDocument> target(document);
    connect(dialog, &QDialog::finished, this, [this, target](int result) {
        if (result == QDialog::Accepted && target)
            printOnPrinter(target);
    });
    dialog->open();
}

void TextBoardFrame::printPreview()
{
    TextDocument* document = activeDocument();
    if (!document)
        return;
    printer().setDocName(document->windowTitle());
    auto* preview = new QPrintPreviewDialog(&printer(), this);
    preview->setObjectName(QStringLiteral("printpreview"));
    preview->setAttribute(Qt::WA_DeleteOnClose);
    preview->setWindowTitle(tr("打印预览 - %1").arg(document->windowTitle()));
    QPointer<TextDocument> target(document);
    // The preview may ask for its pages more than once, for example after a page setup change.
    // Each time the text is laid out again, and nothing is painted once the document has closed.
    connect(preview, &QPrintPreviewDialog::paintRequested, this, [target](QPrinter* pages) {
        if (target)
            printText(*target->text()->document(), *pages);
    });
    preview->open();
}

} // namespace editor

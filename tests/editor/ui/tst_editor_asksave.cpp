// The editor never throws away unsaved text silently: what makes a document
// modified, the question before each way of closing it, and the recovery
// copies it keeps while modified.
#include "answerbox.h"
#include "core/logic/programfolder.h"
#include "core/logic/recovery.h"
#include "core/ui/filedialog.h"
#include "editor/logic/textrecovery.h"
#include "editor/ui/textboardframe.h"
#include "editor/ui/textdocument.h"
#include "options/logic/settings.h"
#include "support_files.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using editor::TextBoardFrame;
using editor::TextDocument;
using editortest::readBytes;
using editortest::writeBytes;

// Each test gets a new frame and answer box in init and an emptied folder in cleanup, so
// documents, queued answers and files never carry over between tests.
class AskSaveTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void modifiedFollowsTheTextNotTheKeys();
    void unmodifiedDocumentsCloseSilently();
    void everyWayOfClosingAsks_data();
    void everyWayOfClosingAsks();
    void untitledDocumentSavesUnderAChosenName();
    void failedSaveKeepsTheDocumentOpen();
    void cancelOnTheSecondOfSeveralClosesNothing();
    void recoveryCopyWhileModified();

private:
    // If QVERIFY2 fails here it returns only from this helper: the failure is recorded, but the
    // calling test keeps running.
    void run(const char* name)
    {
        auto* item = frame_->findChild<QAction*>(QString::fromLatin1(name));
        QVERIFY2(item, name);
        item->trigger();
    }
    void chooseFile(const QString& path)
    {
        // The lambda answers every later file dialog until cleanup resets it; an empty path
        // answers as a cancelled dialog, and dialogs_ counts each time it runs.
        core::FileDialog::setChooserForTesting([this, path](core::FileDialog::Mode, const core::FileDialog&) {
            ++dialogs_;
            return path.isEmpty() ? std::nullopt : std::optional<QString>(path);
        });
    }
    TextDocument* openFile(const QString& path)
    {
        chooseFile(path);
        run("open");
        // The result is whichever document is active after the open command.
        return frame_->activeDocument();
    }
    // A file holding `bytes`, opened and typed into.
    TextDocument* editedFile(const QString& name, const QByteArray& bytes = "text")
    {
        const QString path = file(name);
        // A file that cannot be written gives nullptr, and the callers' QVERIFY(document) then
        // fails.
        if (!writeBytes(path, bytes))
            return nullptr;
        TextDocument* document = openFile(path);
        if (document)
            QTest::keyClicks(document->text(), QStringLiteral("new "));
        return document;
    }
    QString file(const QString& name) const { return folder_.filePath(name); }
    // The label must exist, because the result of findChild is used without a check.
    QString mark() const { return frame_->findChild<QLabel*>(QStringLiteral("modifiedmark"))->text(); }

    editor::EditorSession session_;
    options::DialogOpenings openings_;
    QTemporaryDir folder_;
    QPointer<TextBoardFrame> frame_;
    testsupport::BoxAnswerer* boxes_ = nullptr;
    int dialogs_ = 0;
};

void AskSaveTest::init()
{
    session_ = {};
    dialogs_ = 0;
    // folder_ lives as long as the test object and is only emptied between tests, so it must still
    // be valid here.
    QVERIFY(folder_.isValid());
    core::setProgramFolderForTesting(folder_.path());
    boxes_ = new testsupport::BoxAnswerer;
    frame_ = new TextBoardFrame(session_, openings_);
    frame_->show();
    // Key clicks and close requests need the window on screen.
    QVERIFY(QTest::qWaitForWindowExposed(frame_));
}

void AskSaveTest::cleanup()
{
    // frame_ is a QPointer, so after a test that quit it is null and the delete does nothing.
    delete frame_;
    delete boxes_;
    core::FileDialog::setChooserForTesting({});
    core::setProgramFolderForTesting({});
    // Removing the folder and making it again leaves the same path, empty, for the next test.
    QDir(folder_.path()).removeRecursively();
    QDir().mkpath(folder_.path());
}

void AskSaveTest::modifiedFollowsTheTextNotTheKeys()
{
    TextDocument* document = editedFile("a.txt", "abc");
    QVERIFY(document);
    QPlainTextEdit* txt = document->text();
    QVERIFY(document->isModified());
    QCOMPARE(mark(), QStringLiteral("已修改"));
    // Undoing back to the text of the file is no change.
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(txt, Qt::Key_Z, Qt::ControlModifier);
    // Undoing the typing restores the file's text, and with it the unmodified state.
    QCOMPARE(txt->toPlainText(), QStringLiteral("abc"));
    QVERIFY(!document->isModified());
    QCOMPARE(mark(), QString());
    // Moving the caret and selecting change nothing; text commands, Del and paste do.
    QTest::keyClick(txt, Qt::Key_End);
    run("selectall");
    QVERIFY(!document->isModified());
    // Uppercasing the selected whole text is a change.
    run("tol(0)");
    QCOMPARE(txt->toPlainText(), QStringLiteral("ABC"));
    QVERIFY(document->isModified());
    run("save");
    QVERIFY(!document->isModified());
    QCOMPARE(readBytes(file("a.txt")), QByteArray("ABC"));
    QTest::keyClick(txt, Qt::Key_Home);
    QTest::keyClick(txt, Qt::Key_Delete);
    // Undoing the deletion goes back to the saved "ABC" and clears modified, so the comparison is
    // with the last saved text, not with the text first read.
    QVERIFY(document->isModified());
    QTest::keyClick(txt, Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(!document->isModified());
    QApplication::clipboard()->setText(QStringLiteral("x"));
    QTest::keyClick(txt, Qt::Key_V, Qt::ControlModifier);
    QVERIFY(document->isModified());
    // The caption stays the file's path whatever the state.
    QCOMPARE(frame_->windowOf(document)->windowTitle(), file("a.txt"));
}

// Opened and untitled documents that are unchanged close without a question: close takes only the
// active one, closeall the rest, and quit deletes the frame, which QTRY waits for through the
// QPointer.
void AskSaveTest::unmodifiedDocumentsCloseSilently()
{
    QVERIFY(writeBytes(file("a.txt"), "a"));
    openFile(file("a.txt"));
    frame_->newtextdocument();
    frame_->newtextdocument();
    run("close");
    QTRY_COMPARE(frame_->documents().size(), 2);
    run("closeall");
    QTRY_VERIFY(frame_->documents().isEmpty());
    frame_->newtextdocument();
    run("quit");
    QTRY_VERIFY(!frame_);
    QCOMPARE(boxes_->asked(), QStringList());
}

void AskSaveTest::everyWayOfClosingAsks_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("answer");
    // Twelve rows, each of four ways of closing paired with each answer; "window" closes the
    // document's sub-window directly instead of through an action.
    for (const char* how : {"close", "closeall", "quit", "window"})
        for (const char* answer : {"asksave_save", "asksave_discard", "asksave_cancel"})
            QTest::addRow("%s, %s", how, answer) << QString::fromLatin1(how) << QString::fromLatin1(answer);
}

void AskSaveTest::everyWayOfClosingAsks()
{
    QFETCH(QString, how);
    QFETCH(QString, answer);
    TextDocument* document = editedFile("a.txt", "text");
    QVERIFY(document);
    QPointer<TextDocument> watched(document);
    QSignalSpy frameClosed(frame_.data(), &TextBoardFrame::closed);

    // The answer is queued before the close starts, since the question comes during it.
    boxes_->queue(answer);
    if (how == QLatin1String("window"))
        frame_->windowOf(document)->close();
    else
        run(how.toLatin1().constData());
    QTRY_COMPARE(boxes_->asked().size(), 1);
    // The question names the file by its path.
    QVERIFY2(boxes_->asked().constFirst().contains(file("a.txt")), qPrintable(boxes_->asked().constFirst()));

    const bool kept = answer == QLatin1String("asksave_cancel");
    if (kept) {
        // Processing queued events first shows that a cancelled close does not happen afterwards
        // either.
        QTest::qWait(0);
        QVERIFY(frame_ && frame_->isVisible());
        QVERIFY(watched && watched->isModified());
        QCOMPARE(watched->text()->toPlainText(), QStringLiteral("new text"));
    } else {
        QTRY_VERIFY(!watched);
        // Saving and discarding both delete the document; only quit also deletes the frame.
        QCOMPARE(bool(frame_), how != QLatin1String("quit"));
    }
    // The frame says it closed only when it really did.
    QCOMPARE(frameClosed.size(), how == QLatin1String("quit") && !kept ? 1 : 0);
    // Only the save answer writes the edited text; discard and cancel leave the file as it was.
    QCOMPARE(readBytes(file("a.txt")),
             answer == QLatin1String("asksave_save") ? QByteArray("new text") : QByteArray("text"));
}

void AskSaveTest::untitledDocumentSavesUnderAChosenName()
{
    TextDocument* document = frame_->newtextdocument();
    QTest::keyClicks(document->text(), QStringLiteral("hello"));
    QPointer<TextDocument> watched(document);

    // Save, then the name is not given: the document stays.
    chooseFile(QString());
    boxes_->queue("asksave_save");
    run("close");
    QCOMPARE(boxes_->asked().size(), 1);
    // An untitled document is named in the question by its caption.
    QVERIFY(boxes_->asked().constFirst().contains(QStringLiteral("新建 文本文档(1)")));
    QCOMPARE(dialogs_, 1);
    QVERIFY(watched && watched->isModified());

    // Save under a chosen name: written, then closed.
    chooseFile(file("hello.txt"));
    boxes_->queue("asksave_save");
    run("close");
    QTRY_VERIFY(!watched);
    QCOMPARE(readBytes(file("hello.txt")), QByteArray("hello"));
}

void AskSaveTest::failedSaveKeepsTheDocumentOpen()
{
    TextDocument* document = editedFile("locked.txt", "old");
    QVERIFY(document);
    // With only the owner's read permission left, writing the file fails.
    QVERIFY(QFile::setPermissions(file("locked.txt"), QFile::ReadOwner));
    boxes_->queue("asksave_save");
    run("quit");
    QTRY_COMPARE(boxes_->asked().size(), 1);
    // Queued events run so that a close after the failed save would show up here.
    QTest::qWait(0);
    QVERIFY(frame_ && frame_->isVisible());
    QCOMPARE(frame_->documents(), QList{document});
    QVERIFY(document->isModified());
    QCOMPARE(readBytes(file("locked.txt")), QByteArray("old"));
    // The status note reports the failed save.
    QVERIFY(frame_->findChild<QLabel*>(QStringLiteral("statusnote"))
                ->text()
                .startsWith(QStringLiteral("未能保存")));
}

void AskSaveTest::cancelOnTheSecondOfSeveralClosesNothing()
{
    TextDocument* first = editedFile("1.txt", "one");
    TextDocument* second = editedFile("2.txt", "two");
    TextDocument* third = editedFile("3.txt", "three");
    QVERIFY(writeBytes(file("4.txt"), "four"));
    // An unmodified document, which closeall must not ask about.
    TextDocument* clean = openFile(file("4.txt"));
    QVERIFY(first && second && third && clean);

    // Save the first, Cancel on the second: nothing closes, the third is not asked about.
    boxes_->queue({"asksave_save", "asksave_cancel"});
    run("closeall");
    // The third modified document is never asked about.
    QCOMPARE(boxes_->asked().size(), 2);
    QVERIFY(boxes_->asked()[0].contains(file("1.txt")));
    QVERIFY(boxes_->asked()[1].contains(file("2.txt")));
    QTest::qWait(0);
    // Cancel stops the whole closeall, so even the first document, already saved, stays open.
    QCOMPARE(frame_->documents().size(), 4);
    QCOMPARE(readBytes(file("1.txt")), QByteArray("new one"));
    QVERIFY(!first->isModified() && second->isModified() && third->isModified());

    // The frame asks again about the ones still modified; Don't save on both closes it.
    boxes_->clear();
    boxes_->queue({"asksave_discard", "asksave_discard"});
    // Only the two documents still modified are asked about; the saved first and the unmodified
    // fourth close without a question.
    frame_->close();
    QTRY_VERIFY(!frame_);
    QCOMPARE(boxes_->asked().size(), 2);
    QCOMPARE(readBytes(file("2.txt")), QByteArray("two"));
    QCOMPARE(readBytes(file("3.txt")), QByteArray("three"));
}

void AskSaveTest::recoveryCopyWhileModified()
{
    QTemporaryDir state;
    core::RecoveryStore store(state.path());
    frame_->setRecovery(&store);
    // Lists the copy files in every run folder under the state folder.
    const auto copies = [&state] {
        QStringList names;
        for (const QString& run : QDir(state.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            names << QDir(state.filePath(run)).entryList(QDir::Files);
        return names;
    };

    QVERIFY(writeBytes(file("a.txt"), "one\ntwo"));
    TextDocument* document = openFile(file("a.txt"));
    TextDocument* untitled = frame_->newtextdocument();
    QTest::keyClicks(untitled->text(), QStringLiteral("draft"));
    // Ctrl+End, Return and "three" turn "one\ntwo" into "one\ntwo\nthree".
    QTest::keyClick(document->text(), Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(document->text(), Qt::Key_Return);
    QTest::keyClicks(document->text(), QStringLiteral("three"));
    // Copied a little after the typing stops.
    QTRY_COMPARE_WITH_TIMEOUT(copies().size(), 2, 10000);

    // What the copy holds brings the document back as it was.
    core::RecoveryStore other(state.path());
    // A second store on the same folder sees this run as alive and takes none of its copies.
    QVERIFY(other.takeAbandoned().empty()); // this run is alive
    // Waits for pending writes so the files read below are whole.
    store.waitForWrites();
    for (const QString& run : QDir(state.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        // Each copy is named by the document's recovery key.
        QFile copyFile(QDir(state.filePath(run)).filePath(document->recoveryKey() + ".copy"));
        QVERIFY(copyFile.open(QIODevice::ReadOnly));
        const auto copy = core::decodeRecoveryCopy(copyFile.readAll());
        QVERIFY(copy);
        const auto recovered = editor::readTextCopy(*copy);
        QVERIFY(recovered);
        QCOMPARE(recovered->text, QStringLiteral("one\ntwo\nthree"));
        QCOMPARE(recovered->path, file("a.txt"));
        QCOMPARE(recovered->caption, file("a.txt"));
    }

    // Saving removes the copy; closing unsaved work without saving does too.
    frame_->area()->setActiveSubWindow(frame_->windowOf(document));
    run("save");
    QCOMPARE(readBytes(file("a.txt")), QByteArray("one\ntwo\nthree"));
    store.waitForWrites();
    // Only the untitled draft still has a copy.
    QCOMPARE(copies().size(), 1);
    boxes_->queue("asksave_discard");
    frame_->windowOf(untitled)->close();
    QTRY_VERIFY(frame_->documents().size() == 1);
    QCOMPARE(boxes_->asked().size(), 1);
    store.waitForWrites();
    QCOMPARE(copies().size(), 0);
    // store is a local destroyed when the test returns, while the frame lives until cleanup, so
    // the frame must stop using it first.
    frame_->setRecovery(nullptr);
}

// QTEST_MAIN creates the QApplication the widgets need.
QTEST_MAIN(AskSaveTest)
#include "tst_editor_asksave.moc"

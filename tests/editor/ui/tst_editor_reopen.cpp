// The editor and encodings: the offer bar on a file the usual reading shows
// wrong, "Reopen with encoding", saving in the reopened encoding, a character
// the encoding cannot hold, and the encoding in the status bar.
#include "answerbox.h"
#include "core/logic/programfolder.h"
#include "core/ui/filedialog.h"
#include "editor/logic/encodingdetector.h"
#include "editor/logic/encodings.h"
#include "editor/ui/textboardframe.h"
#include "editor/ui/textdocument.h"
#include "options/logic/settings.h"
#include "support_files.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using editor::TextBoardFrame;
using editor::TextDocument;
using editortest::readBytes;
using editortest::writeBytes;

namespace {

// The texts keep their CRLF line ends, so the checks on saved bytes cover them. The editor shows
// plain newlines, so checks on shown text compare against a copy with "\r\n" replaced by "\n".
const QString russian = QStringLiteral(
    "Сегодня мы изучаем площадь треугольника. Площадь треугольника равна половине произведения "
    "основания на высоту.\r\nРешите задачи и запишите ответы в тетрадь.\r\n");
const QString traditional = QStringLiteral(
    "今天我們學習三角形的面積。三角形的面積等於底乘以高再除以二。\r\n請同學們計算下面每個三角形的面積。\r\n");

} // namespace

// QtTest calls init before and cleanup after every test slot, so each test gets its own frame, its
// own box answerer and an empty session and dialog state.
class ReopenTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void offerBarReopensAndSavesByteIdentical_data();
    void offerBarReopensAndSavesByteIdentical();
    void noOfferOnTextsTheUsualReadingShowsRight_data();
    void noOfferOnTextsTheUsualReadingShowsRight();
    void offerCanBeClosedAndChangesNothing();
    void reopenMenuListsEveryEncodingByScript();
    void modifiedDocumentAsksBeforeReopening();
    void fileThatDoesNotReadInTheEncodingStaysAsItWas();
    void characterTheEncodingCannotHoldAsksForUtf8();

private:
    QAction* action(const QString& name) const { return frame_->findChild<QAction*>(name); }
    QString file(const QString& name) const { return folder_.filePath(name); }
    // Writes the bytes into the temporary folder and opens that file. It returns null both when
    // the write fails and when openFile gives null, so every caller checks the result with
    // QVERIFY.
    TextDocument* open(const QString& name, const QByteArray& bytes)
    {
        const QString path = file(name);
        return writeBytes(path, bytes) ? frame_->openFile(path) : nullptr;
    }
    // Searches only among this document's children, so the bar and buttons found belong to this
    // document and not to another open one.
    template <class T> T* control(TextDocument* document, const char* name) const
    {
        return document->findChild<T*>(QString::fromLatin1(name));
    }
    // Uses the label without a null check, so a missing label crashes the run instead of failing a
    // comparison.
    QString status(const char* name) const
    {
        return frame_->findChild<QLabel*>(QString::fromLatin1(name))->text();
    }

    editor::EditorSession session_;
    options::DialogOpenings openings_;
    QTemporaryDir folder_;
    // A QPointer turns null if the frame is destroyed elsewhere, and cleanup's delete of a null
    // pointer does nothing.
    QPointer<TextBoardFrame> frame_;
    // Answers message boxes from a queue of button names and records the text of each box in
    // asked(). It is made new in each init, so the counts start at zero.
    testsupport::BoxAnswerer* boxes_ = nullptr;
};

void ReopenTest::init()
{
    session_ = {};
    openings_ = {};
    QVERIFY(folder_.isValid());
    // Points the program folder at the temporary directory; cleanup resets it with an empty path.
    core::setProgramFolderForTesting(folder_.path());
    frame_ = new TextBoardFrame(session_, openings_);
    frame_->show();
    // Checks such as bar->isVisible() only hold once the window is really shown.
    QVERIFY(QTest::qWaitForWindowExposed(frame_));
    boxes_ = new testsupport::BoxAnswerer;
}

void ReopenTest::cleanup()
{
    delete boxes_;
    delete frame_;
    core::FileDialog::setChooserForTesting({});
    core::setProgramFolderForTesting({});
}

void ReopenTest::offerBarReopensAndSavesByteIdentical_data()
{
    QTest::addColumn<QString>("encoding");
    QTest::addColumn<QString>("text");
    // Each row pairs an encoding name with a text that encoding can hold. The name must appear
    // verbatim on the reopen button and in the status bar.
    QTest::newRow("Big5") << QStringLiteral("Big5") << traditional;
    QTest::newRow("windows-1251") << QStringLiteral("windows-1251") << russian;
    QTest::newRow("KOI8-R") << QStringLiteral("KOI8-R") << russian;
}

void ReopenTest::offerBarReopensAndSavesByteIdentical()
{
    // The offer depends on the charset detector, so without it the row is skipped rather than
    // failed.
    if (!editor::encodingDetectorAvailable())
        QSKIP("the charset detector library is not installed");
    QFETCH(QString, encoding);
    QFETCH(QString, text);
    const QByteArray bytes = editor::encodeIn(text, encoding);
    TextDocument* document = open(QStringLiteral("legacy.txt"), bytes);
    QVERIFY(document);
    // The usual reading shows the file, and the bar offers the right encoding.
    QVERIFY(document->text()->toPlainText() !=
            QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    auto* bar = control<QWidget>(document, "encodinghint");
    auto* reopen = control<QPushButton>(document, "encodinghint_reopen");
    QVERIFY(bar && reopen && control<QPushButton>(document, "encodinghint_close"));
    QVERIFY(bar->isVisible());
    QCOMPARE(reopen->text(), QStringLiteral("Reopen as ") + encoding);
    // The text area starts at or below the bar's bottom edge, so the bar pushes the text down
    // instead of covering it.
    QVERIFY(document->text()->geometry().top() >= bar->geometry().bottom());

    QTest::mouseClick(reopen, Qt::LeftButton);
    QVERIFY(!bar->isVisible());
    QCOMPARE(document->text()->toPlainText(),
             QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    // Reopening changes the reading, not the content, so the document stays unmodified.
    QVERIFY(!document->isModified());
    QCOMPARE(status("encodingstatus"), encoding);

    // Saved unedited: the same bytes; edited: the new text in the same encoding.
    frame_->findChild<QAction*>(QStringLiteral("save"))->trigger();
    // Saved unedited, the file must hold exactly the bytes that were read, CRLF included.
    QCOMPARE(readBytes(file(QStringLiteral("legacy.txt"))), bytes);
    document->text()->moveCursor(QTextCursor::Start);
    QTest::keyClicks(document->text(), QStringLiteral("1 "));
    frame_->findChild<QAction*>(QStringLiteral("save"))->trigger();
    // "1 " is ASCII and has the same two bytes in Big5, windows-1251 and KOI8-R. So the expected
    // file is those two bytes followed by the original bytes unchanged.
    QCOMPARE(readBytes(file(QStringLiteral("legacy.txt"))), QByteArray("1 ") + bytes);
    // No box was asked, because every character fits the encoding.
    QVERIFY(boxes_->asked().isEmpty());
}

void ReopenTest::noOfferOnTextsTheUsualReadingShowsRight_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("encoding");
    QTest::newRow("UTF-8") << (russian + traditional).toUtf8() << QStringLiteral("UTF-8");
    QTest::newRow("GB18030") << editor::encodeIn(
                                    QStringLiteral("今天我们学习三角形的面积。面积等于底乘以高再除以二。"),
                                    QStringLiteral("GB18030"))
                             << QStringLiteral("GB18030");
    // This row holds raw bytes, not text, so it checks how the bytes themselves are read.
    QTest::newRow("Latin-1")
        << QByteArray("Le caf\xE9 cr\xE8me de la f\xEAte est pr\xEAt \xE0 midi. D\xE9j\xE0 servi, tr\xE8s "
                      "appr\xE9ci\xE9.\r\n")
        << QStringLiteral("Latin-1");
    // Plain ASCII is reported as UTF-8, not Latin-1.
    QTest::newRow("ASCII") << QByteArray("Area = base * height / 2\r\n") << QStringLiteral("UTF-8");
}

void ReopenTest::noOfferOnTextsTheUsualReadingShowsRight()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, encoding);
    TextDocument* document = open(QStringLiteral("right.txt"), bytes);
    QVERIFY(document);
    // isHidden is true for an explicitly hidden widget even while its parents are shown.
    QVERIFY(control<QWidget>(document, "encodinghint")->isHidden());
    QCOMPARE(document->offeredEncoding(), QString());
    QCOMPARE(status("encodingstatus"), encoding);
}

void ReopenTest::offerCanBeClosedAndChangesNothing()
{
    if (!editor::encodingDetectorAvailable())
        QSKIP("the charset detector library is not installed");
    const QByteArray bytes = editor::encodeIn(russian, QStringLiteral("windows-1251"));
    TextDocument* document = open(QStringLiteral("closed.txt"), bytes);
    QVERIFY(document);
    const QString shown = document->text()->toPlainText();
    QTest::mouseClick(control<QPushButton>(document, "encodinghint_close"), Qt::LeftButton);
    QVERIFY(control<QWidget>(document, "encodinghint")->isHidden());
    QCOMPARE(document->text()->toPlainText(), shown);
    // With the bar gone, the text area goes back to the top of the document.
    QCOMPARE(document->text()->geometry().top(), 0);
    // The status shows the usual reading, Latin-1, not windows-1251: closing the bar keeps that
    // reading.
    QCOMPARE(status("encodingstatus"), QStringLiteral("Latin-1"));
    frame_->findChild<QAction*>(QStringLiteral("save"))->trigger();
    // Saving in the same reading writes back the bytes that were read, so turning the offer down
    // loses nothing.
    QCOMPARE(readBytes(file(QStringLiteral("closed.txt"))), bytes);
}

void ReopenTest::reopenMenuListsEveryEncodingByScript()
{
    auto* reopen = frame_->findChild<QMenu*>(QStringLiteral("reopenwith"));
    QVERIFY(reopen);
    QCOMPARE(reopen->title(), QStringLiteral("Reopen with encoding"));
    // In the file menu, and one sub-menu per script holding its encodings.
    QMenu* fileMenu = frame_->menuBar()->actions().at(0)->menu();
    QVERIFY(fileMenu->actions().contains(reopen->menuAction()));
    QStringList scripts;
    qsizetype items = 0;
    // Each entry of the reopen menu must be a sub-menu named after a script; no encoding stands
    // directly in it.
    for (QAction* group : reopen->actions()) {
        QVERIFY(group->menu());
        scripts << group->text();
        for (QAction* item : group->menu()->actions()) {
            const std::optional<editor::EncodingEntry> entry = editor::findEncoding(item->text());
            // Each item's text must name a catalogue entry whose script is the sub-menu it sits
            // in. The item text serves as the failure message.
            QVERIFY2(entry && entry->script == group->text(), qPrintable(item->text()));
            QCOMPARE(item->objectName(), editor::reopenActionName(item->text()));
            ++items;
        }
    }
    QCOMPARE(scripts, editor::encodingScripts());
    // The item count must equal the catalogue size.
    QCOMPARE(items, editor::encodingCatalogue().size());
    // Spot checks, across several scripts, that reopen actions can be found by name from the
    // frame.
    for (const char* name : {"reopen_big5", "reopen_shift_jis", "reopen_windows-1251", "reopen_utf-16le",
                             "reopen_iso-8859-16", "reopen_x-mac-ce", "reopen_ibm866"})
        QVERIFY2(action(QString::fromLatin1(name)), name);
}

void ReopenTest::modifiedDocumentAsksBeforeReopening()
{
    const QByteArray bytes = editor::encodeIn(traditional, QStringLiteral("Big5"));
    TextDocument* document = open(QStringLiteral("asked.txt"), bytes);
    QVERIFY(document);
    // One typed character makes the document modified, so reopening must ask first.
    QTest::keyClicks(document->text(), QStringLiteral("x"));
    const QString edited = document->text()->toPlainText();

    // Cancel keeps the edit; Don't save reopens from the file as it is.
    boxes_->queue(QStringLiteral("asksave_cancel"));
    action(QStringLiteral("reopen_big5"))->trigger();
    // After Cancel, exactly one box was asked, and both the edit and the modified flag are kept.
    QCOMPARE(boxes_->asked().size(), 1);
    QCOMPARE(document->text()->toPlainText(), edited);
    QVERIFY(document->isModified());

    // Discard reopens from the file: the typed x is gone and the file on disk is untouched.
    boxes_->queue(QStringLiteral("asksave_discard"));
    action(QStringLiteral("reopen_big5"))->trigger();
    QCOMPARE(boxes_->asked().size(), 2);
    QCOMPARE(document->text()->toPlainText(),
             QString(traditional).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    QVERIFY(!document->isModified());
    QCOMPARE(document->encoding(), editor::TextEncoding::named(QStringLiteral("Big5")));
    QCOMPARE(readBytes(file(QStringLiteral("asked.txt"))), bytes);

    // Back to the usual reading of the same bytes through the menu.
    action(QStringLiteral("reopen_gb18030"))->trigger();
    QCOMPARE(document->encoding(), editor::TextEncoding(editor::TextEncoding::Gb18030));
    QCOMPARE(boxes_->asked().size(), 2);
}

void ReopenTest::fileThatDoesNotReadInTheEncodingStaysAsItWas()
{
    // The UTF-8 bytes of these characters have the high bit set, which the seven-bit encoding
    // cannot read.
    TextDocument* document = open(QStringLiteral("utf8.txt"), QStringLiteral("三角形 ☺").toUtf8());
    QVERIFY(document);
    // Eight-bit bytes have no place in the seven-bit ISO-2022-JP.
    action(QStringLiteral("reopen_iso-2022-jp"))->trigger();
    // A failed reopen leaves the text and the encoding as they were, and the frame's note names
    // the encoding that failed.
    QCOMPARE(document->text()->toPlainText(), QStringLiteral("三角形 ☺"));
    QCOMPARE(document->encoding(), editor::TextEncoding(editor::TextEncoding::Utf8));
    QVERIFY(frame_->note().contains(QStringLiteral("ISO-2022-JP")));
    // An untitled document has no file to reopen.
    QVERIFY(!frame_->reopenDocument(frame_->newtextdocument(), QStringLiteral("Big5")));
}

void ReopenTest::characterTheEncodingCannotHoldAsksForUtf8()
{
    const QString path = file(QStringLiteral("cyrillic.txt"));
    const QByteArray bytes = editor::encodeIn(russian, QStringLiteral("KOI8-R"));
    TextDocument* document = open(QStringLiteral("cyrillic.txt"), bytes);
    // Reopens directly through reopenDocument, so this test needs neither the detector nor the
    // offer bar.
    QVERIFY(document && frame_->reopenDocument(document, QStringLiteral("KOI8-R")));
    document->text()->moveCursor(QTextCursor::Start);
    // Inserts characters that KOI8-R has no codes for.
    document->text()->insertPlainText(QStringLiteral("面积 "));

    // Cancel: nothing written, the document stays modified and in its encoding.
    boxes_->queue(QStringLiteral("askencoding_cancel"));
    action(QStringLiteral("save"))->trigger();
    QCOMPARE(boxes_->asked().size(), 1);
    // The question quotes a character that does not fit.
    QVERIFY(boxes_->asked().constFirst().contains(QStringLiteral("面")));
    // Cancel writes nothing: the file keeps its KOI8-R bytes.
    QCOMPARE(readBytes(path), bytes);
    QVERIFY(document->isModified());
    QCOMPARE(status("encodingstatus"), QStringLiteral("KOI8-R"));

    // UTF-8: the whole text in UTF-8, and the document goes on in it.
    boxes_->queue(QStringLiteral("askencoding_utf8"));
    action(QStringLiteral("save"))->trigger();
    // Choosing UTF-8 rewrites the whole text in UTF-8, the Cyrillic part too, and the status
    // follows the new encoding.
    QCOMPARE(readBytes(path), (QStringLiteral("面积 ") + russian).toUtf8());
    QVERIFY(!document->isModified());
    QCOMPARE(status("encodingstatus"), QStringLiteral("UTF-8"));
}

QTEST_MAIN(ReopenTest)
#include "tst_editor_reopen.moc"

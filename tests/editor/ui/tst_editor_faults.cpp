// mdifrmtextboard's Save and Save As where the file cannot be written: a
// read-only file, a read-only folder, a full file system, a folder at the
// name. The old file stays as it was, the status bar note says so, and the
// document stays open as it was: the same text, still modified, the same
// caption, and a later Save still asks for a name where it asked before.
#include "core/logic/programfolder.h"
#include "core/ui/filedialog.h"
#include "editor/ui/textboardframe.h"
#include "editor/ui/textdocument.h"
#include "options/logic/settings.h"
#include "savefaults.h"
#include "support_files.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

using editor::TextBoardFrame;
using editor::TextDocument;
using testsupport::FaultySite;
using testsupport::SaveFault;

Q_DECLARE_METATYPE(SaveFault)

using editortest::readBytes;
using editortest::writeBytes;

namespace {

const QByteArray oldText = "old text\r\n";

// What a document shows and knows, to compare before and after a save.
struct DocumentState {
    QString text;
    QString caption;
    bool modified = false;
    friend bool operator==(const DocumentState&, const DocumentState&) = default;
};

} // namespace

namespace QTest {
template <> char* toString(const DocumentState& state)
{
    return qstrdup(
        qPrintable(QStringLiteral("[%1] \"%2\" %3")
                       .arg(state.caption, state.text,
                            state.modified ? QStringLiteral("modified") : QStringLiteral("saved"))));
}
} // namespace QTest

class EditorFaultsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void failedSaveKeepsFileAndDocument_data();
    void failedSaveKeepsFileAndDocument();
    void failedSaveLeavesTheOtherDocuments_data();
    void failedSaveLeavesTheOtherDocuments();

private:
    void run(const char* name)
    {
        QAction* item = frame_->findChild<QAction*>(QString::fromLatin1(name));
        QVERIFY2(item, name);
        item->trigger();
    }
    TextDocument* openFile(const QString& path)
    {
        answer_ = path;
        const auto before = frame_->documents().size();
        run("open");
        return frame_->documents().size() == before + 1 ? frame_->activeDocument() : nullptr;
    }
    void activate(TextDocument* document)
    {
        frame_->area()->setActiveSubWindow(frame_->windowOf(document));
        QCOMPARE(frame_->activeDocument(), document);
    }
    DocumentState state(TextDocument* document) const
    {
        return {document->text()->toPlainText(), frame_->windowOf(document)->windowTitle(),
                document->text()->document()->isModified()};
    }
    QString note() const { return frame_->findChild<QLabel*>(QStringLiteral("statusnote"))->text(); }

    editor::EditorSession session_;
    options::DialogOpenings openings_;
    QTemporaryDir programFolder_;
    QPointer<TextBoardFrame> frame_;
    std::optional<QString> answer_;
    int asked_ = 0;
};

void EditorFaultsTest::init()
{
    session_ = {};
    openings_ = {};
    answer_.reset();
    asked_ = 0;
    QVERIFY(programFolder_.isValid());
    core::setProgramFolderForTesting(programFolder_.path());
    core::FileDialog::setChooserForTesting([this](core::FileDialog::Mode, const core::FileDialog&) {
        ++asked_;
        return answer_;
    });
    frame_ = new TextBoardFrame(session_, openings_);
    frame_->show();
    QVERIFY(QTest::qWaitForWindowExposed(frame_));
}

void EditorFaultsTest::cleanup()
{
    delete frame_;
    core::FileDialog::setChooserForTesting({});
    core::setProgramFolderForTesting({});
}

void EditorFaultsTest::failedSaveKeepsFileAndDocument_data()
{
    QTest::addColumn<SaveFault>("fault");
    // "save": Save of a file opened from the place; "save as": Save As of
    // another file onto the place; "first save": Save of a new document.
    QTest::addColumn<QString>("command");
    for (const SaveFault fault : testsupport::saveFaults()) {
        const char* name = testsupport::faultName(fault);
        if (fault != SaveFault::FolderInTheWay)
            QTest::addRow("%s, save", name) << fault << QStringLiteral("save");
        QTest::addRow("%s, save as", name) << fault << QStringLiteral("save as");
        if (testsupport::faultsTheFolder(fault) || fault == SaveFault::FolderInTheWay)
            QTest::addRow("%s, first save", name) << fault << QStringLiteral("first save");
    }
}

void EditorFaultsTest::failedSaveKeepsFileAndDocument()
{
    QFETCH(SaveFault, fault);
    QFETCH(QString, command);
    QTemporaryDir base;
    QVERIFY(base.isValid());
    FaultySite site(fault, base.path(), QStringLiteral("old.txt"), oldText);
    if (site.skipped())
        QSKIP(qPrintable(site.problem()));
    QVERIFY2(site.problem().isEmpty(), qPrintable(site.problem()));

    // The document, and where its save goes.
    TextDocument* document = nullptr;
    QString path = site.target();
    const QString healthy = base.filePath(QStringLiteral("healthy.txt"));
    if (command == QLatin1String("save")) {
        document = openFile(path);
    } else if (command == QLatin1String("save as")) {
        QVERIFY(writeBytes(healthy, "healthy\r\n"));
        document = openFile(healthy);
    } else {
        document = frame_->newtextdocument();
        if (fault != SaveFault::FolderInTheWay)
            path = site.freshName();
    }
    QVERIFY(document);
    QTest::keyClicks(document->text(), QStringLiteral("changed "));
    const DocumentState before = state(document);
    QVERIFY(before.modified);

    answer_ = path;
    const int asked = asked_;
    run(command == QLatin1String("save as") ? "saveas" : "save");
    QCOMPARE(asked_, asked + (command == QLatin1String("save") ? 0 : 1));

    QVERIFY2(site.changes().isEmpty(), qPrintable(site.changes()));
    QVERIFY2(note().startsWith(QStringLiteral("未能保存：%1").arg(path)), qPrintable(note()));
    QVERIFY(frame_->documents().contains(document));
    QCOMPARE(state(document), before);
    if (command == QLatin1String("save as"))
        QCOMPARE(readBytes(healthy), QByteArray("healthy\r\n"));

    // A document that was never saved still has no file: Save asks again.
    if (command == QLatin1String("first save")) {
        answer_.reset();
        run("save");
        QCOMPARE(asked_, asked + 2);
        QCOMPARE(state(document), before);
    }
}

void EditorFaultsTest::failedSaveLeavesTheOtherDocuments_data()
{
    QTest::addColumn<SaveFault>("fault");
    for (const SaveFault fault : testsupport::saveFaults())
        if (fault != SaveFault::FolderInTheWay)
            QTest::addRow("%s", testsupport::faultName(fault)) << fault;
}

void EditorFaultsTest::failedSaveLeavesTheOtherDocuments()
{
    QFETCH(SaveFault, fault);
    QTemporaryDir base;
    QVERIFY(base.isValid());
    FaultySite site(fault, base.path(), QStringLiteral("old.txt"), oldText);
    if (site.skipped())
        QSKIP(qPrintable(site.problem()));
    QVERIFY2(site.problem().isEmpty(), qPrintable(site.problem()));

    // A document of the place's file (opening it again only brings it to
    // the front), and one elsewhere.
    const QString healthy = base.filePath(QStringLiteral("healthy.txt"));
    QVERIFY(writeBytes(healthy, "healthy"));
    TextDocument* first = openFile(site.target());
    TextDocument* other = openFile(healthy);
    QCOMPARE(frame_->openFile(site.target()), first);
    QVERIFY(first && other);
    QTest::keyClicks(first->text(), QStringLiteral("first "));
    QTest::keyClicks(other->text(), QStringLiteral("other "));
    const DocumentState firstBefore = state(first);

    activate(first);
    run("save");
    QVERIFY2(note().startsWith(QStringLiteral("未能保存")), qPrintable(note()));
    activate(other);
    run("save");
    QCOMPARE(note(), QString());
    QCOMPARE(readBytes(healthy), QByteArray("other healthy"));
    QVERIFY(!other->text()->document()->isModified());
    activate(first);
    run("save");
    QVERIFY2(note().startsWith(QStringLiteral("未能保存")), qPrintable(note()));

    QVERIFY2(site.changes().isEmpty(), qPrintable(site.changes()));
    QCOMPARE(frame_->documents().size(), 2);
    QCOMPARE(state(first), firstBefore);
}

QTEST_MAIN(EditorFaultsTest)
#include "tst_editor_faults.moc"

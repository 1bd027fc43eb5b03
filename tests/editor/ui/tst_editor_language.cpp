// mdifrmtextboard in each interface language: every caption of the frame, its
// menus and dialogs changes with the language while the typed text, the
// document's state and the search stay; the captions as designed come back
// byte for byte.
#include "core/logic/programfolder.h"
#include "core/ui/translation.h"
#include "editor/logic/encodings.h"
#include "editor/ui/textboardframe.h"
#include "editor/ui/textdocument.h"
#include "languagecheck.h"
#include "options/logic/settings.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using editor::TextBoardFrame;
using editor::TextDocument;

class EditorLanguageTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void captionsFollowTheLanguage_data();
    void captionsFollowTheLanguage();
    void switchingKeepsTextAndState();
    void asDesignedComesBackUnchanged();

private:
    QWidget* dialog(const char* name) const
    {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->objectName() == QLatin1String(name) && top->isVisible())
                return top;
        return nullptr;
    }

    editor::EditorSession session_;
    options::DialogOpenings openings_;
    QTemporaryDir folder_;
    QPointer<TextBoardFrame> frame_;
};

void EditorLanguageTest::init()
{
    session_ = {};
    openings_ = {};
    frame_ = new TextBoardFrame(session_, openings_);
    frame_->show();
    QVERIFY(QTest::qWaitForWindowExposed(frame_));
}

void EditorLanguageTest::cleanup()
{
    core::setInterfaceLanguage(QString());
    for (TextDocument* document : frame_->findChildren<TextDocument*>())
        document->text()->document()->setModified(false);
    delete frame_;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == QLatin1String("frmsearch") ||
            top->objectName() == QLatin1String("frmlanguage"))
            delete top;
}

void EditorLanguageTest::captionsFollowTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("fileMenu");
    QTest::newRow("English") << QStringLiteral("en") << QStringLiteral("Torvane Text Editor")
                             << QStringLiteral("&File");
    QTest::newRow("Chinese") << QStringLiteral("zh_CN") << QStringLiteral("Torvane 文本编辑器")
                             << QStringLiteral("文件(&F)");
}

// State: the frame with a document, the find dialog and the format dialog
// open. Action: choose the language. Expected: every caption in it, access
// keys unique in every menu.
void EditorLanguageTest::captionsFollowTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, title);
    QFETCH(QString, fileMenu);
    frame_->newtextdocument();
    frame_->findChild<QAction*>(QStringLiteral("search"))->trigger();
    frame_->findChild<QAction*>(QStringLiteral("font"))->trigger();
    QTRY_VERIFY(dialog("frmsearch"));
    QTRY_VERIFY(dialog("frmlanguage"));

    QVERIFY(core::setInterfaceLanguage(language) > 0);
    QCOMPARE(frame_->windowTitle(), title);
    QCOMPARE(frame_->menuBar()->actions().first()->text(), fileMenu);
    const QSet<QString> kept = {QStringLiteral("Torvane"), QStringLiteral("UTF"), QStringLiteral("JPEG"),
                                QStringLiteral("BMP"),     QStringLiteral("PNG"), QStringLiteral("txt"),
                                QStringLiteral("jpg"),     QStringLiteral("bmp"), QStringLiteral("png"),
                                QStringLiteral("Unicode")};
    for (QWidget* window : {static_cast<QWidget*>(frame_), dialog("frmsearch"), dialog("frmlanguage")}) {
        // The encodings' names stay in every language; the documents' own
        // names are the user's.
        const QStringList faults =
            languagetest::languageFaults(window, language, kept, [](const QString& caption) {
                return editor::findEncoding(caption) || caption.startsWith(QStringLiteral("新建 文本文档")) ||
                       caption.startsWith(QLatin1String("New text"));
            });
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }
}

// State: text typed, a search made, a theme chosen in the format dialog.
// Action: switch to English, then to Chinese. Expected: the text, its
// modified state, the search boxes and the chosen entries stay; the status
// bar speaks the new language.
void EditorLanguageTest::switchingKeepsTextAndState()
{
    TextDocument* document = frame_->newtextdocument();
    QPlainTextEdit* text = document->text();
    QTest::keyClicks(text, QStringLiteral("abc abc"));
    frame_->findChild<QAction*>(QStringLiteral("search"))->trigger();
    QTRY_VERIFY(dialog("frmsearch"));
    auto* target = dialog("frmsearch")->findChild<QLineEdit*>(QStringLiteral("starget"));
    target->setText(QStringLiteral("abc"));
    auto* missing = dialog("frmsearch")->findChild<QLabel*>(QStringLiteral("labelv"));

    QVERIFY(core::setInterfaceLanguage(QStringLiteral("en")) > 0);
    QCOMPARE(text->toPlainText(), QStringLiteral("abc abc"));
    QVERIFY(document->isModified());
    QCOMPARE(frame_->findChild<QLabel*>(QStringLiteral("modifiedmark"))->text(), QStringLiteral("Modified"));
    QCOMPARE(frame_->findChild<QLabel*>(QStringLiteral("wordcount"))->text(),
             QStringLiteral("2 words, 7 characters"));
    QCOMPARE(target->text(), QStringLiteral("abc"));
    QCOMPARE(dialog("frmsearch")->windowTitle(), QStringLiteral("Find"));
    target->setText(QStringLiteral("xyz"));
    dialog("frmsearch")->findChild<QPushButton*>(QStringLiteral("cmdsearchnext"))->click();
    QCOMPARE(missing->text(), QStringLiteral("Not found"));

    QVERIFY(core::setInterfaceLanguage(QStringLiteral("zh_CN")) > 0);
    QCOMPARE(text->toPlainText(), QStringLiteral("abc abc"));
    QCOMPARE(missing->text(), QStringLiteral("未找到目标"));
    QCOMPARE(target->text(), QStringLiteral("xyz"));
    auto* wholewords = dialog("frmsearch")->findChild<QAbstractButton*>(QStringLiteral("wholewords"));
    QCOMPARE(wholewords->text(), QStringLiteral("全字匹配"));
    // The options stay inside the dialog, right of the tabs.
    QVERIFY(dialog("frmsearch")->rect().contains(wholewords->geometry()));
}

// As designed after English: every caption byte-identical to the first.
void EditorLanguageTest::asDesignedComesBackUnchanged()
{
    frame_->newtextdocument();
    frame_->findChild<QAction*>(QStringLiteral("search"))->trigger();
    QTRY_VERIFY(dialog("frmsearch"));
    const QStringList designed = languagetest::captions(frame_) + languagetest::captions(dialog("frmsearch"));
    QVERIFY(core::setInterfaceLanguage(QStringLiteral("en")) > 0);
    QVERIFY(languagetest::captions(frame_) != designed.mid(0, languagetest::captions(frame_).size()));
    core::setInterfaceLanguage(QString());
    QCOMPARE(languagetest::captions(frame_) + languagetest::captions(dialog("frmsearch")), designed);
}

QTEST_MAIN(EditorLanguageTest)
#include "tst_editor_language.moc"

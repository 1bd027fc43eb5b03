// On a real X server with a small screen (the runner gives it: 1366 × 768 at
// 100 %, 1920 × 1080 at 200 %): every window the user opens stands inside the
// screen, and the editor opened by Ctrl+N shows where the keyboard is.
#include "app/mainwindow.h"
#include "app/toolwindows.h"
#include "editor/ui/textboardframe.h"
#include "editor/ui/textdocument.h"
#include "support_desktop.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

class DesktopFitTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY2(desktoptest::onRealDisplay(), "runs on an X server (tests/support/run-on-xvfb.sh)");
        QVERIFY(home_.isValid());
        desktoptest::pointUserFoldersAt(home_.path());
        QApplication::setQuitOnLastWindowClosed(false);
        qInfo() << "screen" << QGuiApplication::primaryScreen()->availableGeometry() << "at"
                << QGuiApplication::primaryScreen()->devicePixelRatio();
    }
    void cleanup() { QVERIFY(desktoptest::closeAll()); }

    void everyOpenedWindowStandsInsideTheScreen();
    void ctrlNOpensTheEditorShowingWhereTheKeyboardIs();

private:
    QTemporaryDir home_;
};

void DesktopFitTest::everyOpenedWindowStandsInsideTheScreen()
{
    app::ToolWindows tools;
    auto* main = new app::MainWindow(tools);
    desktoptest::openEveryTool(*main);
    QStringList seen;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible())
            continue;
        seen << window->objectName();
        const QRect area = window->screen()->availableGeometry();
        QTRY_VERIFY2(area.contains(window->frameGeometry()),
                     qPrintable(QStringLiteral("%1 at %2, %3 sized %4 × %5")
                                    .arg(window->objectName())
                                    .arg(window->frameGeometry().x())
                                    .arg(window->frameGeometry().y())
                                    .arg(window->frameGeometry().width())
                                    .arg(window->frameGeometry().height())));
    }
    for (const char* name : {"frmmain", "frmRPC", "frmFG", "mdifrmtextboard", "frmCalculator", "frmPalette",
                             "frmOptions", "frmsearch", "frmlanguage"})
        QVERIFY2(seen.contains(QString::fromLatin1(name)), name);
}

void DesktopFitTest::ctrlNOpensTheEditorShowingWhereTheKeyboardIs()
{
    app::ToolWindows tools;
    auto* main = new app::MainWindow(tools);
    main->load();
    main->show();
    main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(main));

    // Ctrl+N: the editor opens, without documents, with the keyboard on its first key.
    QTest::keyClick(main, Qt::Key_N, Qt::ControlModifier);
    auto* frame = qobject_cast<editor::TextBoardFrame*>(tools.find(app::Tool::Notepad));
    QVERIFY(frame);
    QTRY_COMPARE(QApplication::activeWindow(), frame);
    auto* first = frame->findChild<QToolButton*>(QStringLiteral("new"));
    QTRY_COMPARE(QApplication::focusWidget(), first);
    QVERIFY(frame->documents().isEmpty());

    // The key shows a focus frame from the start, which goes with the focus.
    const QImage focused = first->grab().toImage();
    QTest::keyClick(first, Qt::Key_Tab);
    QTRY_VERIFY(!first->hasFocus());
    QVERIFY(first->grab().toImage() != focused);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QTRY_VERIFY(first->hasFocus());

    // Space presses it: a new document, whose text takes what is typed next.
    QTest::keyClick(first, Qt::Key_Space);
    QTRY_COMPARE(frame->documents().size(), 1);
    QPlainTextEdit* text = frame->documents().front()->text();
    QTRY_COMPARE(QApplication::focusWidget(), text);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("abc"));
    QCOMPARE(text->toPlainText(), QStringLiteral("abc"));
}

QTEST_MAIN(DesktopFitTest)
#include "tst_desktop_fit.moc"

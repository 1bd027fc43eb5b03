// The keyboard from the first moment: each window opens with the caret in its
// first input box, and typing right after start-up lands in slot 1.
#include "app/mainwindow.h"
#include "app/suite.h"
#include "app/toolwindows.h"
#include "support_windows.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>

using namespace app;
using apptest::topLevel;

namespace {

QString focusName(QWidget* window)
{
    QWidget* focus = window ? window->focusWidget() : nullptr;
    return focus ? focus->objectName() : QString();
}

// Types into whatever has the keyboard focus of `window`, as a user would.
void typeIntoWindow(QWidget* window, const QString& text)
{
    for (QChar c : text)
        QTest::keyClick(window->windowHandle(), c.toLatin1());
}

} // namespace

class AppKeyboardTest : public QObject {
    Q_OBJECT
private slots:
    void init() { QApplication::setQuitOnLastWindowClosed(false); }
    void cleanup() { QVERIFY(apptest::closeAll()); }

    void typingRightAfterStartupLandsInSlotOne()
    {
        Suite suite;
        QSignalSpy shown(&suite, &Suite::mainWindowShown);
        suite.start();
        QVERIFY(shown.wait(3000));
        MainWindow* main = suite.mainWindow();
        QVERIFY(QTest::qWaitForWindowActive(main));
        QCOMPARE(focusName(main), QStringLiteral("Text(0)"));
        typeIntoWindow(main, QStringLiteral("12.5"));
        QCOMPARE(main->findChild<QLineEdit*>("Text(0)")->text(), QStringLiteral("12.5"));
    }

    // A family, kind or method change sends the caret back to slot 1.
    void selectionChangesReturnTheCaretToSlotOne()
    {
        ToolWindows tools;
        MainWindow main(tools);
        main.load();
        main.show();
        QVERIFY(QTest::qWaitForWindowActive(&main));
        for (QComboBox* list : main.findChildren<QComboBox*>()) {
            if (!list->isVisible() || list->count() < 2)
                continue;
            list->setFocus();
            QCOMPARE(focusName(&main), list->objectName());
            QTest::keyClick(list, Qt::Key_Down);
            QCOMPARE(focusName(&main), QStringLiteral("Text(0)"));
        }
        main.findChild<QWidget*>("BackSpace")->setFocus();
        QTest::mouseClick(main.findChild<QWidget*>("Squadrilateral"), Qt::LeftButton);
        QCOMPARE(focusName(&main), QStringLiteral("Text(0)"));
    }

    void toolWindowsOpenWithTheCaretInTheirFirstBox_data()
    {
        QTest::addColumn<QString>("launcher");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("box");
        QTest::newRow("polygon") << "SGregularpolygon"
                                 << "frmRPC"
                                 << "Text0";
        QTest::newRow("grapher") << "SGfunctiongraph"
                                 << "frmFG"
                                 << "tx(0)";
    }
    void toolWindowsOpenWithTheCaretInTheirFirstBox()
    {
        QFETCH(QString, launcher);
        QFETCH(QString, window);
        QFETCH(QString, box);
        ToolWindows tools;
        MainWindow main(tools);
        main.load();
        main.show();
        QTest::mouseClick(main.findChild<QWidget*>(launcher), Qt::LeftButton);
        QWidget* tool = topLevel(window);
        QVERIFY(tool);
        QVERIFY(QTest::qWaitForWindowActive(tool));
        QCOMPARE(focusName(tool), box);
    }
};

QTEST_MAIN(AppKeyboardTest)
#include "tst_app_keyboard.moc"

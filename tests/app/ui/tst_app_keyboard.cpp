// The keyboard from the first moment: each window opens with the caret in its
// first input box, and typing right after start-up lands in slot 1.
#include "app/mainwindow.h"
#include "app/suite.h"
#include "app/toolwindows.h"
#include "core/ui/clicklabel.h"
#include "support_windows.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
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

    // Stepping through a closed list with the arrow keys keeps the focus in
    // the list (and applies each entry); choosing from the open list or a
    // family launcher sends the caret back to slot 1.
    void listsKeepTheFocusWhileSteppedThrough()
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
            QTest::keyClick(list, Qt::Key_Down);
            QCOMPARE(focusName(&main), list->objectName());
            QCOMPARE(list->currentIndex(), 1);
            QTest::keyClick(list, Qt::Key_Up);
            QCOMPARE(focusName(&main), list->objectName());
        }
        // The method list follows a kind chosen by stepping.
        auto* kinds = main.findChild<QComboBox*>("combotriangle");
        kinds->setFocus();
        QTest::keyClick(kinds, Qt::Key_Down);
        QCOMPARE(main.findChild<QLineEdit*>("Text(0)")->accessibleName(),
                 main.findChild<QWidget*>("Text(0)")->accessibleName());
        QCOMPARE(focusName(&main), QStringLiteral("combotriangle"));

        kinds->showPopup();
        QAbstractItemView* view = kinds->view();
        QTRY_VERIFY(view->isVisible());
        QTest::keyClick(view, Qt::Key_Down);
        QTest::keyClick(view, Qt::Key_Return);
        QTRY_COMPARE(focusName(&main), QStringLiteral("Text(0)"));
        QCOMPARE(kinds->currentIndex(), 2);

        main.findChild<QWidget*>("BackSpace")->setFocus();
        QTest::mouseClick(main.findChild<QWidget*>("Squadrilateral"), Qt::LeftButton);
        QCOMPARE(focusName(&main), QStringLiteral("Text(0)"));
    }

    // Tab visits every clickable control of the main window once, in reading
    // order: the left column, the input panel with its keypad and the
    // launchers under it, then the right half; Shift+Tab walks back.
    void tabVisitsEveryControlInReadingOrder()
    {
        ToolWindows tools;
        MainWindow main(tools);
        main.load();
        main.show();
        QVERIFY(QTest::qWaitForWindowActive(&main));
        auto* first = main.findChild<QWidget*>("Striangle");
        first->setFocus(Qt::TabFocusReason);
        QStringList visited;
        for (int i = 0; i < 200 && (visited.isEmpty() || QApplication::focusWidget() != first); ++i) {
            visited << QApplication::focusWidget()->objectName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        const QStringList expected =
            QStringLiteral(
                "Striangle Squadrilateral Scircle SGregularpolygon SGfunctiongraph Scuboid "
                "Scircularcylinder Scircularcone Sfrustumofacone Sglobe "
                "combotriangle combomethodtriangle Text(0) cstx(0) lktx(0) Text(1) cstx(1) lktx(1) "
                "Text(2) cstx(2) lktx(2) cleara calc key(7) key(8) key(9) key(4) key(5) key(6) "
                "key(1) key(2) key(3) keypoint key(0) BackSpace SV(0) SV(1) SV(2) SV(3) "
                "calltextboard callcalculator callfocus callpalette labeldetermine callformula callworking")
                .split(QLatin1Char(' '));
        QCOMPARE(visited, expected);
        // Every clickable label that shows is on the way.
        for (core::ClickLabel* label : main.findChildren<core::ClickLabel*>())
            if (label->isVisible())
                QVERIFY2(visited.contains(label->objectName()), qPrintable(label->objectName()));
        QTest::keyClick(first, Qt::Key_Backtab);
        QCOMPARE(focusName(&main), QStringLiteral("callworking"));
    }

    // Space and Enter press a focused control as a click would.
    void spaceAndEnterPressLikeAClick_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Space") << int(Qt::Key_Space);
        QTest::newRow("Enter") << int(Qt::Key_Return);
    }
    void spaceAndEnterPressLikeAClick()
    {
        QFETCH(int, key);
        ToolWindows tools;
        MainWindow main(tools);
        main.load();
        main.show();
        QVERIFY(QTest::qWaitForWindowActive(&main));
        const auto press = [&](const char* name) {
            auto* control = main.findChild<QWidget*>(name);
            control->setFocus(Qt::TabFocusReason);
            QTest::keyClick(control, Qt::Key(key));
        };
        // A toggle turns on, and a second press turns it off.
        auto* sqr = main.findChild<core::ClickLabel*>("cstx(1)");
        press("cstx(1)");
        QVERIFY(sqr->isChecked());
        press("cstx(1)");
        QVERIFY(!sqr->isChecked());
        // The keypad writes into the active slot, chosen by its marker.
        press("SV(1)");
        press("key(4)");
        press("keypoint");
        press("key(5)");
        QCOMPARE(main.findChild<QLineEdit*>("Text(1)")->text(), QStringLiteral("4.5"));
        press("BackSpace");
        QCOMPARE(main.findChild<QLineEdit*>("Text(1)")->text(), QStringLiteral("4."));
        // A family launcher chooses its family and sends the caret to slot 1.
        press("Scircle");
        QVERIFY(main.findChild<core::ClickLabel*>("Scircle")->isChecked());
        QCOMPARE(focusName(&main), QStringLiteral("Text(0)"));
        // A tool launcher opens its tool.
        press("SGregularpolygon");
        QTRY_VERIFY(topLevel("frmRPC"));
    }

    // The arrow keys move inside a group, by rows and columns in a grid, and
    // stay at its edge.
    void arrowKeysMoveInsideAGroup()
    {
        ToolWindows tools;
        MainWindow main(tools);
        main.load();
        main.show();
        QVERIFY(QTest::qWaitForWindowActive(&main));
        const auto walk = [&](const char* from, QList<int> keys) {
            main.findChild<QWidget*>(from)->setFocus(Qt::TabFocusReason);
            for (int key : keys)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
            return focusName(&main);
        };
        QCOMPARE(walk("key(5)", {Qt::Key_Up}), QStringLiteral("key(8)"));
        QCOMPARE(walk("key(5)", {Qt::Key_Left, Qt::Key_Down, Qt::Key_Down}), QStringLiteral("keypoint"));
        QCOMPARE(walk("key(9)", {Qt::Key_Right, Qt::Key_Up}), QStringLiteral("key(9)"));
        QCOMPARE(walk("Striangle", {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down}), QStringLiteral("Scuboid"));
        QCOMPARE(walk("Sglobe", {Qt::Key_Down, Qt::Key_Left}), QStringLiteral("Sglobe"));
        QCOMPARE(walk("SV(0)", {Qt::Key_Down, Qt::Key_Down}), QStringLiteral("SV(2)"));
    }

    // A whole calculation for every family with the keyboard alone: arrows
    // to the family, Space, the values typed with Tab between the slots,
    // Enter; the result shows and the card's launcher becomes available.
    void keyboardOnlyCalculationForEveryFamily()
    {
        ToolWindows tools;
        MainWindow main(tools);
        main.load();
        main.show();
        QVERIFY(QTest::qWaitForWindowActive(&main));
        const auto launchers = main.findChildren<core::ClickLabel*>(QRegularExpression("^S[a-z]+$"));
        QCOMPARE(launchers.size(), 8);
        auto* callfocus = main.findChild<core::ClickLabel*>("callfocus");
        for (int family = 0; family < 8; ++family) {
            main.findChild<QWidget*>("Striangle")->setFocus(Qt::TabFocusReason);
            for (int i = 0; i < family; ++i)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
            QCOMPARE(focusName(&main), QStringLiteral("Text(0)"));
            QVERIFY(callfocus->isShownDisabled());
            const char* values[] = {"3", "4", "5", "6"};
            for (int slot = 0;
                 slot < 4 && main.findChild<QWidget*>(QStringLiteral("Text(%1)").arg(slot))->isVisible();
                 ++slot) {
                QCOMPARE(focusName(&main), QStringLiteral("Text(%1)").arg(slot));
                typeIntoWindow(&main, QString::fromLatin1(values[slot]));
                for (int tab = 0; tab < 3; ++tab)
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            }
            main.findChild<QWidget*>("Text(0)")->setFocus(Qt::TabFocusReason);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QVERIFY2(!callfocus->isShownDisabled(), qPrintable(main.findChild<QLabel*>("labelv")->text()));
        }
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

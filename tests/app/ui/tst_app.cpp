// The suite's start-up, main window frame, about screens and tool launchers.
#include "app/aboutscreen.h"
#include "app/mainwindow.h"
#include "app/startupwindow.h"
#include "app/suite.h"
#include "core/logic/colornumber.h"
#include "core/logic/programfolder.h"
#include "core/logic/twips.h"
#include "core/ui/colors.h"
#include "editor/ui/textboardframe.h"
#include "editor/ui/textdocument.h"
#include "options/ui/optionsdialog.h"
#include "palette/ui/palettewindow.h"
#include "support_windows.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTabBar>
#include <QTemporaryDir>
#include <QtTest>

using namespace app;
using apptest::topLevel;

namespace {

// Counts visible top-level widgets with this object name, so a test can tell a duplicate tool
// window (2) from a single one (1) or none (0); windows that are closed but not yet deleted are
// not counted.
int visibleCount(const QString& name)
{
    int count = 0;
    for (QWidget* widget : QApplication::topLevelWidgets())
        count += widget->objectName() == name && widget->isVisible();
    return count;
}

} // namespace

// Each slot builds its own ToolWindows and MainWindow, and cleanup closes every window so nothing
// from one test is still showing in the next.
class AppTest : public QObject {
    Q_OBJECT
private slots:
    // With quit-on-last-window-closed off, closing the last window in a test does not make
    // QApplication quit and end the run early.
    void init() { QApplication::setQuitOnLastWindowClosed(false); }
    void cleanup()
    {
        // Fails the test if any window is still visible once closeAll's wait ends.
        QVERIFY(apptest::closeAll());
        // Replaces any program folder a test set, such as the QTemporaryDir path, which is deleted
        // when that test returns.
        core::setProgramFolderForTesting({});
    }

    // The start-up window shows first, frameless, with a 1000 ms timer and no main window; once
    // the main window is shown, the start-up window must be destroyed, which the QPointer turning
    // null proves.
    void startupGivesWayToMainWindowAfterOneTick()
    {
        Suite suite;
        suite.start();
        QPointer<StartupWindow> startup = suite.startupWindow();
        QVERIFY(startup && startup->isVisible());
        QCOMPARE(startup->objectName(), QStringLiteral("loadanimation"));
        QVERIFY(startup->windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(startup->Timer1()->interval(), 1000);
        QVERIFY(!suite.mainWindow());

        QSignalSpy shown(&suite, &Suite::mainWindowShown);
        // Three seconds leaves room for the 1000 ms tick plus building and showing the main
        // window.
        QVERIFY(shown.wait(3000));
        QVERIFY(suite.mainWindow() && suite.mainWindow()->isVisible());
        QTRY_VERIFY(!startup);
    }

    // An empty temporary folder stands for a program folder without data; the main window must
    // still load, show and carry its full title.
    void mainWindowStartsWithoutDataFolder()
    {
        QTemporaryDir empty;
        core::setProgramFolderForTesting(empty.path());
        ToolWindows tools;
        // Allocated with new because closing a main window destroys it, as toolOutlivesMainWindow
        // shows.
        auto* window = new MainWindow(tools);
        window->load();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QCOMPARE(window->windowTitle(), QStringLiteral("Torvane 几何计算器 Elvar"));
        window->close();
    }

    // Each row gives an action's object name, its exact caption with the &-marked access key, its
    // shortcut in QKeySequence::toString form (empty for none) and whether it starts enabled.
    // "focus" is the only item that starts disabled; it becomes enabled once a result exists.
    void menuItems_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("shortcut");
        QTest::addColumn<bool>("enabled");
        const auto row = [](const char* item, const char* caption, const char* shortcut,
                            bool enabled = true) {
            // Captions are read as UTF-8 because rows such as "about" hold Chinese characters;
            // names and shortcuts are plain ASCII.
            QTest::newRow(item) << QString::fromLatin1(item) << QString::fromUtf8(caption)
                                << QString::fromLatin1(shortcut) << enabled;
        };
        row("cut", "Cut-text(1)(&T)", "");
        row("copy", "Copy-text(1)(&C)", "");
        row("paste", "Paste-text(1)(&P)", "");
        row("delete", "Delete-text(1)(&D)", "");
        row("clear", "Clear(&L)", "Shift+Del");
        row("calculate", "Calculate(&A)", "Ctrl+A");
        row("textboard", "Notepad(&N)...", "Ctrl+N");
        row("calculator", "Calculator(&L)...", "Ctrl+L");
        row("palette", "Palette(&E)...", "Ctrl+E");
        row("rpc", "Regular Polygon Calculator(&R)...", "Ctrl+R");
        row("fgc", "Function Grapher(&G)...", "Ctrl+G");
        row("focus", "Focus(&F)...", "Ctrl+F", false);
        row("working", "Show working", "Ctrl+Shift+W");
        row("options", "Options(&O)...", "Ctrl+O");
        row("formulafor", "Formula(&F)...", "F1");
        row("about", "About Torvane 几何计算器(&A)...", "");
    }
    void menuItems()
    {
        QFETCH(QString, item);
        QFETCH(QString, caption);
        QFETCH(QString, shortcut);
        QFETCH(bool, enabled);
        ToolWindows tools;
        MainWindow window(tools);
        window.load();
        // findChild searches recursively by object name, so the action is found whichever menu
        // holds it.
        QAction* action = window.findChild<QAction*>(item);
        QVERIFY(action);
        QCOMPARE(action->text(), caption);
        QCOMPARE(action->shortcut().toString(), shortcut);
        QCOMPARE(action->isEnabled(), enabled);
    }

    // Runs without load(), so the menu structure must exist from construction; separators are
    // recorded as "-" so their positions are checked too.
    void menusInOrder()
    {
        ToolWindows tools;
        MainWindow window(tools);
        QStringList menus;
        for (QAction* menu : window.menuBar()->actions())
            menus << menu->text();
        QCOMPARE(menus, (QStringList{"Edit(&E)", "Tools(&T)", "Help(&H)"}));
        QStringList edit;
        for (QAction* item : window.findChild<QMenu*>("edit")->actions())
            edit << (item->isSeparator() ? QStringLiteral("-") : item->objectName());
        QCOMPARE(edit, (QStringList{"cut", "copy", "paste", "delete", "-", "clear", "-", "calculate"}));
    }

    void launchersAtStart()
    {
        ToolWindows tools;
        MainWindow window(tools);
        window.load();
        const auto label = [&](const char* name) { return window.findChild<QLabel*>(name); };
        for (const char* name : {"callfocus", "callpalette", "callformula", "calltextboard", "callcalculator",
                                 "SGregularpolygon", "SGfunctiongraph"}) {
            QVERIFY2(label(name), name);
            // All seven launchers share the same green background.
            QCOMPARE(core::background(label(name)), core::toColor(core::colours::launcherGreen));
        }
        // "callfocus" starts grey because focus has no result to show yet.
        QCOMPARE(core::foreground(label("callfocus")), core::toColor(core::colours::grey));
        QCOMPARE(label("SGregularpolygon")->text(), QStringLiteral("       Regular                Polygon"));
        QCOMPARE(label("SGfunctiongraph")->text(), QStringLiteral("     Function     Grapher"));
        QCOMPARE(core::foreground(label("SGregularpolygon")), core::toColor(core::colours::buttonText));
    }

    // Kind and key are stored as int so the columns need no metatype for AboutKind or Qt::Key. The
    // Geometry screen closes on keys that carry text (a letter, Escape as "\x1b") but not on an
    // arrow or Shift; the Grapher screen closes even on an arrow or F5; the Notepad screen closes
    // on a digit but not on an arrow.
    void aboutScreenKeys_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("closes");
        QTest::newRow("geometry letter") << int(AboutKind::Geometry) << int(Qt::Key_A) << "a" << true;
        QTest::newRow("geometry escape") << int(AboutKind::Geometry) << int(Qt::Key_Escape) << "\x1b" << true;
        QTest::newRow("geometry arrow") << int(AboutKind::Geometry) << int(Qt::Key_Left) << "" << false;
        QTest::newRow("geometry shift") << int(AboutKind::Geometry) << int(Qt::Key_Shift) << "" << false;
        QTest::newRow("grapher arrow") << int(AboutKind::Grapher) << int(Qt::Key_Left) << "" << true;
        QTest::newRow("grapher F5") << int(AboutKind::Grapher) << int(Qt::Key_F5) << "" << true;
        QTest::newRow("notepad arrow") << int(AboutKind::Notepad) << int(Qt::Key_Down) << "" << false;
        QTest::newRow("notepad digit") << int(AboutKind::Notepad) << int(Qt::Key_7) << "7" << true;
    }
    void aboutScreenKeys()
    {
        QFETCH(int, kind);
        QFETCH(int, key);
        QFETCH(QString, text);
        QFETCH(bool, closes);
        // The QPointer turns null when the screen deletes itself, which QTRY_VERIFY waits for; a
        // screen that stays open is deleted by the test.
        QPointer<AboutScreen> screen = new AboutScreen(AboutKind(kind));
        screen->show();
        QVERIFY(QTest::qWaitForWindowExposed(screen));
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        // sendEvent delivers the key press at once, without going through the event queue.
        QApplication::sendEvent(screen, &press);
        if (closes) {
            QTRY_VERIFY(!screen);
        } else {
            QVERIFY(screen && screen->isVisible());
            delete screen;
        }
    }

    void aboutScreenClosesOnClick()
    {
        ToolWindows tools;
        MainWindow window(tools);
        window.show();
        // The about item opens a modal "frmSplash"; a click inside it must destroy it.
        window.actions().about->trigger();
        QWidget* screen = topLevel("frmSplash");
        QVERIFY(screen);
        QVERIFY(screen->isModal());
        QPointer<QWidget> guard(screen);
        QTest::mouseClick(screen, Qt::LeftButton, {}, QPoint(30, 30));
        QTRY_VERIFY(!guard);
    }

    // Clicking the focus launcher with no result opens nothing.
    void focusOpensTheCardOnlyWithAResult()
    {
        ToolWindows tools;
        MainWindow window(tools);
        window.load();
        window.show();
        auto* callfocus = window.findChild<QLabel*>("callfocus");
        QTest::mouseClick(callfocus, Qt::LeftButton);
        QVERIFY(!topLevel("frmFocus"));

        // The sides 3, 4 and 5 form a right triangle, 9 + 16 = 25, with area 3 × 4 / 2 = 6, hence
        // "S=6" and the card's "RightTriangle".
        const char* sides[] = {"3", "4", "5"};
        for (int i = 0; i < 3; ++i) {
            auto* slot = window.findChild<QLineEdit*>(QStringLiteral("Text(%1)").arg(i));
            QTest::mouseClick(slot, Qt::LeftButton);
            QTest::keyClicks(slot, sides[i]);
        }
        // Return in the last side box runs the calculation, which enables the focus item and turns
        // its launcher black.
        QTest::keyClick(window.findChild<QLineEdit*>("Text(2)"), Qt::Key_Return);
        QCOMPARE(window.findChild<QLabel*>("labelsquare")->text(), QStringLiteral("S=6"));
        QVERIFY(window.actions().focus->isEnabled());
        QCOMPARE(core::foreground(callfocus), core::toColor(core::colours::black));

        QTest::mouseClick(callfocus, Qt::LeftButton);
        QWidget* card = topLevel("frmFocus");
        QVERIFY(card);
        QVERIFY(card->isModal());
        QCOMPARE(card->findChild<QLabel*>("lbltitle")->text(), QStringLiteral("Triangle"));
        QCOMPARE(card->findChild<QLabel*>("ll(2)")->text(), QStringLiteral("RightTriangle"));
        QPointer<QWidget> guard(card);
        // A key press closes the card, which the guard turning null confirms.
        QTest::keyClick(card, Qt::Key_X);
        QTRY_VERIFY(!guard);
    }

    // The formula viewer opens modal from its launcher and again from its menu item after Escape
    // has closed it.
    void formulaOpensTheViewerAtItsFirstEntry()
    {
        ToolWindows tools;
        MainWindow window(tools);
        window.load();
        window.show();
        QTest::mouseClick(window.findChild<QLabel*>("callformula"), Qt::LeftButton);
        QWidget* viewer = topLevel("frmFF");
        QVERIFY(viewer);
        QVERIFY(viewer->isModal());
        // The expected height is given in twips and converted by core::twips, so it holds at any
        // screen scale the conversion uses.
        QCOMPARE(viewer->height(), core::twips(8385));
        QPointer<QWidget> guard(viewer);
        QTest::keyClick(viewer, Qt::Key_Escape);
        QTRY_VERIFY(!guard);
        window.actions().formulafor->trigger();
        QVERIFY(topLevel("frmFF"));
    }

    // Launcher and menu item together still open a single polygon window; while it is open the
    // launcher is highlighted and "lle(0)" shows, and closing it restores both.
    void regularPolygonStaysSingleAndRestoresItsLauncher()
    {
        ToolWindows tools;
        auto* window = new MainWindow(tools);
        window->load();
        window->show();
        auto* launcher = window->findChild<QLabel*>("SGregularpolygon");
        auto* marker = window->findChild<QWidget*>("lle(0)");
        QTest::mouseClick(launcher, Qt::LeftButton);
        window->toolAction(app::Tool::RegularPolygon)->trigger();
        QCOMPARE(visibleCount("frmRPC"), 1);
        QCOMPARE(core::foreground(launcher), core::toColor(core::colours::highlight));
        QVERIFY(marker->isVisible());

        topLevel("frmRPC")->close();
        QTRY_COMPARE(visibleCount("frmRPC"), 0);
        QCOMPARE(core::foreground(launcher), core::toColor(core::colours::buttonText));
        QVERIFY(!marker->isVisible());
        window->close();
    }

    // Every tool opens from its launcher and its menu item, once.
    void toolsOpenOnceFromLauncherAndMenu_data()
    {
        QTest::addColumn<QString>("launcher");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("window");
        QTest::newRow("grapher") << "SGfunctiongraph"
                                 << "fgc"
                                 << "frmFG";
        QTest::newRow("editor") << "calltextboard"
                                << "textboard"
                                << "mdifrmtextboard";
        QTest::newRow("calculator") << "callcalculator"
                                    << "calculator"
                                    << "frmCalculator";
        QTest::newRow("palette") << "callpalette"
                                 << "palette"
                                 << "frmPalette";
        QTest::newRow("polygon") << "SGregularpolygon"
                                 << "rpc"
                                 << "frmRPC";
    }
    void toolsOpenOnceFromLauncherAndMenu()
    {
        QFETCH(QString, launcher);
        QFETCH(QString, item);
        QFETCH(QString, window);
        ToolWindows tools;
        MainWindow main(tools);
        main.load();
        main.show();
        QTest::mouseClick(main.findChild<QLabel*>(launcher), Qt::LeftButton);
        // The launcher's window may appear only after events are processed, hence QTRY; the menu
        // trigger must then reuse it, keeping the count at one.
        QTRY_COMPARE(visibleCount(window), 1);
        main.findChild<QAction*>(item)->trigger();
        QCOMPARE(visibleCount(window), 1);
        topLevel(window)->close();
        QTRY_COMPARE(visibleCount(window), 0);
    }

    // The grapher restores its launcher and hides "lle(1)" on close; reopened, it must outlive the
    // main window, and closing it afterwards must leave no "frmmain" showing.
    void grapherRestoresItsLauncherAlsoAfterTheMainWindow()
    {
        ToolWindows tools;
        QPointer<MainWindow> main = new MainWindow(tools);
        main->load();
        main->show();
        auto* launcher = main->findChild<QLabel*>("SGfunctiongraph");
        auto* marker = main->findChild<QWidget*>("lle(1)");
        main->toolAction(app::Tool::FunctionGrapher)->trigger();
        QCOMPARE(core::foreground(launcher), core::toColor(core::colours::highlight));
        QVERIFY(marker->isVisible());
        topLevel("frmFG")->close();
        QTRY_COMPARE(visibleCount("frmFG"), 0);
        QCOMPARE(core::foreground(launcher), core::toColor(core::colours::buttonText));
        QVERIFY(!marker->isVisible());

        main->toolAction(app::Tool::FunctionGrapher)->trigger();
        QCOMPARE(visibleCount("frmFG"), 1);
        main->close();
        QTRY_VERIFY(!main);
        QVERIFY(topLevel("frmFG"));
        topLevel("frmFG")->close();
        QTRY_COMPARE(visibleCount("frmFG"), 0);
        QCOMPARE(visibleCount("frmmain"), 0);
    }

    // Each opener shows the options on its own tab; Save reaches the main window.
    void optionsOpenOnTheOpenersTabAndSaveAlignsTheSlots()
    {
        ToolWindows tools;
        MainWindow main(tools);
        main.load();
        main.show();
        main.actions().options->trigger();
        // The same dialog object is reused: the calculator's and palette's option actions switch
        // it to their own tab instead of opening a second one.
        auto* dialog = qobject_cast<options::OptionsDialog*>(topLevel("frmOptions"));
        QVERIFY(dialog);
        QCOMPARE(dialog->currentTab(), options::Tab::MainMenu);

        main.toolAction(app::Tool::Calculator)->trigger();
        topLevel("frmCalculator")->findChild<QAction*>("menuoptions")->trigger();
        QCOMPARE(dialog->currentTab(), options::Tab::Calculator);
        main.toolAction(app::Tool::Palette)->trigger();
        topLevel("frmPalette")->findChild<QAction*>("options")->trigger();
        QCOMPARE(dialog->currentTab(), options::Tab::Palette);

        // "optalignment(1)" is expected to mean right alignment: Save closes the dialog, stores
        // Right in the shared settings and right-aligns the main window's "Text(0)".
        QTest::mouseClick(dialog->findChild<QRadioButton*>("optalignment(1)"), Qt::LeftButton);
        QTest::mouseClick(dialog->findChild<QPushButton*>("save"), Qt::LeftButton);
        QTRY_COMPARE(visibleCount("frmOptions"), 0);
        QCOMPARE(tools.settings().mainmenu_alignment, options::SlotAlignment::Right);
        QVERIFY(main.findChild<QLineEdit*>("Text(0)")->alignment() & Qt::AlignRight);
    }

    // The calculator's school mode lasts for the run; its tape reaches the
    // editor as a new document not yet saved.
    void calculatorSchoolModeAndTapeToTheEditor()
    {
        ToolWindows tools;
        MainWindow main(tools);
        main.load();
        main.show();
        main.toolAction(app::Tool::Calculator)->trigger();
        QPointer<QWidget> calculator = topLevel("frmCalculator");
        calculator->findChild<QAction*>("schoolmode")->trigger();
        auto* expr = calculator->findChild<QLineEdit*>("expr");
        expr->setText(QStringLiteral("1+1"));
        QTest::keyClick(expr, Qt::Key_Return);
        calculator->findChild<QAction*>("tapetoeditor")->trigger();
        auto* frame = qobject_cast<editor::TextBoardFrame*>(topLevel("mdifrmtextboard"));
        QVERIFY(frame);
        QCOMPARE(frame->documents().size(), 1);
        QCOMPARE(frame->activeText()->toPlainText(), QStringLiteral("1+1 = 2\n"));
        QVERIFY(frame->activeDocument()->isModified());

        // After the calculator is destroyed and reopened, its expression box and one tape entry
        // are still there, so that state is held outside the window.
        calculator->close();
        QTRY_VERIFY(!calculator);
        main.toolAction(app::Tool::Calculator)->trigger();
        calculator = topLevel("frmCalculator");
        QVERIFY(calculator->findChild<QLineEdit*>("expr")->isVisible());
        QCOMPARE(calculator->findChild<QListWidget*>("tape")->count(), 1);
    }

    // The slider sets the live pen width at once; a board opened later draws with it.
    void sliderSetsThePenWidthBeforeTheBoardOpens()
    {
        ToolWindows tools;
        MainWindow main(tools);
        main.load();
        main.show();
        main.actions().options->trigger();
        auto* dialog = qobject_cast<options::OptionsDialog*>(topLevel("frmOptions"));
        dialog->findChild<QSlider*>("sddrawwidth")->setValue(12);
        QCOMPARE(visibleCount("frmPalette"), 0);
        QVERIFY(!tools.find(app::Tool::Palette)); // no board is made to receive it
        QCOMPARE(tools.settings().live.penWidth, std::optional<int>(12));
        QTest::mouseClick(dialog->findChild<QPushButton*>("cancel"), Qt::LeftButton);
        main.toolAction(app::Tool::Palette)->trigger();
        QCOMPARE(visibleCount("frmPalette"), 1);
        QCOMPARE(qobject_cast<palette::PaletteWindow*>(topLevel("frmPalette"))->penWidth(), 12);
    }

    // The polygon window stays open after the main window is destroyed, and closing it does not
    // bring back any "frmmain".
    void toolOutlivesMainWindow()
    {
        ToolWindows tools;
        QPointer<MainWindow> window = new MainWindow(tools);
        window->load();
        window->show();
        window->toolAction(app::Tool::RegularPolygon)->trigger();
        window->close();
        QTRY_VERIFY(!window);
        QWidget* polygon = topLevel("frmRPC");
        QVERIFY(polygon);
        polygon->close();
        QTRY_COMPARE(visibleCount("frmRPC"), 0);
        QCOMPARE(visibleCount("frmmain"), 0);
    }
};

// QTEST_MAIN creates the QApplication and runs every private slot; the moc include is needed
// because AppTest is declared with Q_OBJECT in this .cpp file.
QTEST_MAIN(AppTest)
#include "tst_app.moc"

// Every window of the suite on a small screen: the runner gives the screen
// (a laptop's 1366 × 768 at 100 %, 1920 × 1080 at 200 %). Each window stands
// wholly inside the screen's available area, and every control it holds can
// be brought into view with the keyboard.
#include "app/mainwindow.h"
#include "app/startupwindow.h"
#include "app/toolwindows.h"
#include "core/logic/twips.h"
#include "core/ui/screenfit.h"
#include "support_windows.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>

using namespace app;
using apptest::topLevel;

namespace {

using Opening = std::function<void(MainWindow&)>;

// Fires the action named `item` among the children of `window`. A null window or a missing action
// is skipped without a sound, so a row whose window did not open fails later, at the check on the
// window it names.
void trigger(QWidget* window, const char* item)
{
    if (window)
        if (auto* action = window->findChild<QAction*>(QString::fromLatin1(item)))
            action->trigger();
}

// toolAction(tool) is used without a null check, so every Tool named in the rows needs an action.
void openTool(MainWindow& main, Tool tool)
{
    main.toolAction(tool)->trigger();
}

// A triangle 3, 4, 5 worked out in the main window.
void calculateTriangle(MainWindow& main)
{
    // The three sides go into the line edits Text(0), Text(1) and Text(2) in order. The
    // result-card and working rows run this before they open their windows.
    const char* sides[] = {"3", "4", "5"};
    for (int i = 0; i < 3; ++i) {
        auto* slot = main.findChild<QLineEdit*>(QStringLiteral("Text(%1)").arg(i));
        slot->setText(QString::fromLatin1(sides[i]));
    }
    main.actions().calculate->trigger();
}

// The controls of `window` the keyboard reaches.
QList<QWidget*> keyboardControls(QWidget* window)
{
    QList<QWidget*> controls;
    // A control counts when it belongs to this top-level window and not to a child window. It must
    // also show whenever the window does, be enabled, accept Tab focus and not pass its focus to a
    // proxy.
    for (QWidget* child : window->findChildren<QWidget*>())
        if (child->window() == window && child->isVisibleTo(window) && child->isEnabled() &&
            (child->focusPolicy() & Qt::TabFocus) && !child->focusProxy())
            controls << child;
    return controls;
}

// The part of `window` (its coordinates) where its controls show.
QRect viewOf(QWidget* window)
{
    // When the window has a scroll area named "screenfit", only that area's viewport shows
    // controls. The view is then the viewport's rectangle mapped into window coordinates;
    // otherwise it is the whole window.
    if (auto* scroll = window->findChild<QScrollArea*>(QStringLiteral("screenfit")))
        return QRect(scroll->viewport()->mapTo(window, QPoint(0, 0)), scroll->viewport()->size());
    return window->rect();
}

} // namespace

// Registers the std::function type with Qt's meta-type system so it can be a QTest data column and
// come back through QFETCH.
Q_DECLARE_METATYPE(Opening)

class AppFitTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(home_.isValid());
        // Points HOME and the XDG folders into a fresh temporary directory, so any settings the
        // windows read or write start empty and stay apart from the user's own.
        qputenv("HOME", home_.path().toLocal8Bit());
        for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
            qputenv(name, (home_.path() + QLatin1Char('/') + QLatin1String(name)).toLocal8Bit());
        // Keeps the application running while cleanup closes every window between rows.
        QApplication::setQuitOnLastWindowClosed(false);
        const QScreen* screen = QGuiApplication::primaryScreen();
        // Logs the available area and the device pixel ratio, so a failure can be matched to the
        // screen the runner gave.
        qInfo() << "screen" << screen->availableGeometry() << "at" << screen->devicePixelRatio();
    }
    // Runs after each data row. A window that will not close fails that row, and the next row
    // starts with no windows open.
    void cleanup() { QVERIFY(apptest::closeAll()); }

    void everyWindowFitsTheScreen_data();
    void everyWindowFitsTheScreen();
    void aWindowTakesBackItsSizeOnALargerScreen();

private:
    // Lives as long as the test object, so the directory stays in place for every row.
    QTemporaryDir home_;
};

// Each row gives the object name of the top-level window to check and the steps that open it from
// a shown main window.
void AppFitTest::everyWindowFitsTheScreen_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<Opening>("open");
    const auto row = [](const char* name, const char* window, Opening open) {
        QTest::newRow(name) << QString::fromLatin1(window) << open;
    };
    row("main window", "frmmain", [](MainWindow&) {});
    row("regular polygons", "frmRPC", [](MainWindow& main) { openTool(main, Tool::RegularPolygon); });
    row("grapher", "frmFG", [](MainWindow& main) { openTool(main, Tool::FunctionGrapher); });
    row("grapher's table of values", "frmValues", [](MainWindow& main) {
        openTool(main, Tool::FunctionGrapher);
        trigger(topLevel(QStringLiteral("frmFG")), "valuetable");
    });
    row("calculator", "frmCalculator", [](MainWindow& main) { openTool(main, Tool::Calculator); });
    row("calculator in school mode", "frmCalculator", [](MainWindow& main) {
        openTool(main, Tool::Calculator);
        trigger(topLevel(QStringLiteral("frmCalculator")), "schoolmode");
    });
    row("editor", "mdifrmtextboard", [](MainWindow& main) { openTool(main, Tool::Notepad); });
    row("editor's find", "frmsearch", [](MainWindow& main) {
        openTool(main, Tool::Notepad);
        trigger(topLevel(QStringLiteral("mdifrmtextboard")), "new");
        trigger(topLevel(QStringLiteral("mdifrmtextboard")), "search");
    });
    row("editor's text format", "frmlanguage", [](MainWindow& main) {
        openTool(main, Tool::Notepad);
        trigger(topLevel(QStringLiteral("mdifrmtextboard")), "font");
    });
    row("drawing board", "frmPalette", [](MainWindow& main) { openTool(main, Tool::Palette); });
    row("options", "frmOptions", [](MainWindow& main) { main.actions().options->trigger(); });
    row("formula viewer", "frmFF", [](MainWindow& main) { main.actions().formulafor->trigger(); });
    // Index 1 of combotype is the tallest sheet (quadrilaterals, as the last test notes), which
    // gives the viewer its largest wanted size.
    row("formula viewer, tallest sheet", "frmFF", [](MainWindow& main) {
        main.actions().formulafor->trigger();
        topLevel(QStringLiteral("frmFF"))
            ->findChild<QComboBox*>(QStringLiteral("combotype"))
            ->setCurrentIndex(1);
    });
    row("result card", "frmFocus", [](MainWindow& main) {
        calculateTriangle(main);
        main.actions().focus->trigger();
    });
    row("working", "frmWorking", [](MainWindow& main) {
        calculateTriangle(main);
        main.actions().working->trigger();
    });
    row("about screen", "frmSplash", [](MainWindow& main) { main.actions().about->trigger(); });
    row("start-up window", "loadanimation", [](MainWindow&) { (new StartupWindow)->show(); });
}

void AppFitTest::everyWindowFitsTheScreen()
{
    QFETCH(QString, window);
    QFETCH(Opening, open);
    ToolWindows tools;
    auto* main = new MainWindow(tools);
    main->load();
    main->show();
    QVERIFY(QTest::qWaitForWindowExposed(main));
    open(*main);
    QWidget* shown = topLevel(window);
    QVERIFY(shown);
    QVERIFY(QTest::qWaitForWindowExposed(shown));

    // Uses the available geometry of the screen the window actually lies on, which leaves out
    // areas the system reserves, such as task bars.
    const QRect area = shown->screen()->availableGeometry();
    // QTRY_ retries because the window may still move or resize after it is exposed. The message
    // gives the frame, for example "1400 × 900 at (0, 0)".
    QTRY_VERIFY2(area.contains(shown->frameGeometry()), qPrintable(QStringLiteral("%1 × %2 at (%3, %4)")
                                                                       .arg(shown->frameGeometry().width())
                                                                       .arg(shown->frameGeometry().height())
                                                                       .arg(shown->frameGeometry().x())
                                                                       .arg(shown->frameGeometry().y())));

    // Each control the keyboard reaches comes into view when it has the focus.
    shown->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(shown));
    const QList<QWidget*> controls = keyboardControls(shown);
    // Only the start-up window and the about screen may have no keyboard controls.
    QVERIFY(!controls.isEmpty() || window == QStringLiteral("loadanimation") ||
            window == QStringLiteral("frmSplash"));
    for (QWidget* control : controls) {
        control->setFocus(Qt::TabFocusReason);
        // Focus changes go through the event loop, so this waits until the control really holds
        // the focus before measuring.
        QTRY_COMPARE(QApplication::focusWidget(), control);
        const QRect view = viewOf(shown);
        // Mapped after the focus moved, so the place includes any scrolling the scroll area did to
        // show the control.
        const QRect place(control->mapTo(shown, QPoint(0, 0)), control->size());
        const QRect seen = place.intersected(view);
        // A control larger than the view passes when it fills the view. A control 300 pixels high
        // in a 200-pixel view needs 200 pixels visible, while a smaller control must show whole.
        QVERIFY2(seen.size() == place.size().boundedTo(view.size()),
                 qPrintable(control->objectName() + QStringLiteral(" is out of view")));
    }
}

// Given the room again (here: its sheet growing smaller), a window takes
// back the size it asked for.
void AppFitTest::aWindowTakesBackItsSizeOnALargerScreen()
{
    ToolWindows tools;
    auto* main = new MainWindow(tools);
    main->load();
    main->show();
    main->actions().formulafor->trigger();
    QWidget* viewer = topLevel(QStringLiteral("frmFF"));
    QVERIFY(viewer);
    auto* sheets = viewer->findChild<QComboBox*>(QStringLiteral("combotype"));
    sheets->setCurrentIndex(1); // quadrilaterals, the tallest sheet
    // Checks the size the sheet asks for, 14325 × 10500 twips converted to pixels, while the next
    // check makes sure the window itself is held inside the screen's area.
    QCOMPARE(core::wantedSize(viewer), QSize(core::twips(14325), core::twips(10500)));
    QTRY_VERIFY(viewer->screen()->availableGeometry().contains(viewer->frameGeometry()));
    sheets->setCurrentIndex(7); // the sphere, the smallest
    // The smallest sheet brings the wanted height down to 2700 twips while the width stays at
    // 14325. The window is expected to reach exactly that size once it fits.
    QTRY_COMPARE(viewer->size(), QSize(core::twips(14325), core::twips(2700)));
    QVERIFY(viewer->screen()->availableGeometry().contains(viewer->frameGeometry()));
}

// Generates main(), which creates the QApplication and runs every private slot. The moc include
// supplies the Q_OBJECT code for a class defined in a .cpp file.
QTEST_MAIN(AppFitTest)
#include "tst_app_fit.moc"

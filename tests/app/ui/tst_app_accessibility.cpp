// What a screen reader sees of every window: each control a user can click or
// reach with the keyboard has a name, and clickable labels are buttons.
#include "app/mainwindow.h"
#include "app/startupwindow.h"
#include "app/toolwindows.h"
#include "core/ui/clicklabel.h"
#include "support_windows.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QtTest>

using namespace app;
using apptest::topLevel;

namespace {

// Roles a user acts on by clicking or typing.
bool actedOn(QAccessible::Role role)
{
    // The roles below must carry a name even when the control cannot take keyboard focus; any
    // other role needs one only when it is focusable and enabled.
    static const QAccessible::Role roles[] = {
        QAccessible::Button,       QAccessible::CheckBox,   QAccessible::RadioButton,   QAccessible::ComboBox,
        QAccessible::EditableText, QAccessible::Slider,     QAccessible::SpinBox,       QAccessible::PageTab,
        QAccessible::MenuItem,     QAccessible::ButtonMenu, QAccessible::ButtonDropDown};
    // A linear search over the eleven listed roles is enough for this list; true only when `role`
    // is one of them.
    return std::find(std::begin(roles), std::end(roles), role) != std::end(roles);
}

// Builds the text of one failure line: the object's name, or its class name when the name is
// empty, then the role as a number. A node without an object gives an empty name and only the
// role.
QString describe(QAccessibleInterface* node)
{
    QObject* object = node->object();
    const QString name = object ? object->objectName() : QString();
    return QStringLiteral("%1 (role %2)")
        .arg(name.isEmpty() && object ? object->metaObject()->className() : name)
        .arg(int(node->role()));
}

// Every node under `node` that is acted on, or focusable, and has no name.
void unnamed(QAccessibleInterface* node, const QString& window, QStringList& found)
{
    // A null child or an invisible node ends the walk of that branch, so nothing under a hidden
    // control is reported.
    if (!node || node->state().invisible)
        return;
    // A disabled control cannot be reached with the keyboard, so it does not count as focusable
    // here. A disabled control with an acted-on role is still checked through actedOn.
    const bool focusable = node->state().focusable && !node->state().disabled;
    // The name is trimmed, so a name of only spaces counts as missing.
    if ((actedOn(node->role()) || focusable) && node->text(QAccessible::Name).trimmed().isEmpty())
        found << window + QStringLiteral(": ") + describe(node);
    // The walk is depth-first through every accessible child, so `found` lists the problems in
    // tree order under each window.
    for (int i = 0; i < node->childCount(); ++i)
        unnamed(node->child(i), window, found);
}

// Gathers the unnamed controls of every visible top-level window at this moment; the caller
// decides which windows are open.
QStringList unnamedInVisibleWindows()
{
    QStringList found;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        // Open popup menus are top-level widgets too; they are left out of this walk.
        if (!window->isVisible() || qobject_cast<QMenu*>(window))
            continue;
        // The window's object name prefixes each line, and the modal loop in
        // everyClickableOrFocusableControlHasAName filters on that prefix.
        unnamed(QAccessible::queryAccessibleInterface(window), window->objectName(), found);
    }
    return found;
}

// Clicks the box first so it has the focus, then types. The text goes in where the click puts the
// cursor, so it may join any text already there.
void typeInto(QWidget* window, const QString& name, const QString& text)
{
    auto* box = window->findChild<QLineEdit*>(name);
    // A missing box fails the test, with the box's name as the message.
    QVERIFY2(box, qPrintable(name));
    QTest::mouseClick(box, Qt::LeftButton);
    QTest::keyClicks(box, text);
}

} // namespace

class AppAccessibilityTest : public QObject {
    Q_OBJECT
private slots:
    // Keeps the application alive when a test closes its last window, so the following tests still
    // have an event loop.
    void init() { QApplication::setQuitOnLastWindowClosed(false); }
    // Each test's windows are closed by the shared support helper, which must report success, so
    // no window is left over for the next test's scans.
    void cleanup() { QVERIFY(apptest::closeAll()); }

    // The main window and every tool window open together; then the windows
    // that only open from another (card, formula viewer, options, the
    // editor's dialogs, about screens) one at a time.
    void everyClickableOrFocusableControlHasAName()
    {
        ToolWindows tools;
        MainWindow main(tools);
        main.load();
        main.show();
        // Clicking these five launchers opens the tool windows, so all of them are walked at once
        // with the main window.
        for (const char* launcher :
             {"SGregularpolygon", "SGfunctiongraph", "calltextboard", "callcalculator", "callpalette"})
            QTest::mouseClick(main.findChild<QWidget*>(launcher), Qt::LeftButton);
        // The options dialog opens through its action; QTRY_VERIFY waits until it is a top-level
        // window.
        main.actions().options->trigger();
        QTRY_VERIFY(topLevel("frmOptions"));
        // First scan: the main window, the open tools and the options dialog.
        QStringList found = unnamedInVisibleWindows();

        // A result for the card.
        typeInto(&main, "Text(0)", "3");
        typeInto(&main, "Text(1)", "4");
        typeInto(&main, "Text(2)", "5");
        QTest::keyClick(main.findChild<QLineEdit*>("Text(2)"), Qt::Key_Return);
        // Each of these opens a modal window that becomes the active modal widget. Only the lines
        // that contain its object name and a colon are kept, because the other windows were
        // already scanned above.
        for (QAction* opener : {main.actions().focus, main.actions().formulafor, main.actions().about}) {
            opener->trigger();
            QWidget* shown = QApplication::activeModalWidget();
            QVERIFY(shown);
            found << unnamedInVisibleWindows().filter(shown->objectName() + QStringLiteral(":"));
            // The next opener runs only after this window has closed and no modal widget is left,
            // so activeModalWidget gives the new one.
            shown->close();
            QTRY_VERIFY(!QApplication::activeModalWidget());
        }

        // The editor was opened by the "calltextboard" launcher above.
        QWidget* editor = topLevel("mdifrmtextboard");
        QVERIFY(editor);
        auto* search = editor->findChild<QAbstractButton*>("search");
        QVERIFY(search);
        QTest::mouseClick(search, Qt::LeftButton);
        QTRY_VERIFY(topLevel("frmsearch"));
        // The font action opens the format dialog, whose object name is "frmlanguage".
        editor->findChild<QAction*>("font")->trigger();
        QTRY_VERIFY(topLevel("frmlanguage"));
        // Third scan, with both editor dialogs shown. The main window and the tools are walked
        // again here, so their lines repeat and removeDuplicates drops the copies.
        found << unnamedInVisibleWindows();
        found.removeDuplicates();
        // On failure the message lists every unnamed control, one per line.
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
    }

    // Label-buttons are announced as buttons (check boxes or radio buttons
    // when they are on or off) under their caption and can be pressed
    // through the screen reader.
    void clickLabelsAreButtonsThatPress()
    {
        ToolWindows tools;
        MainWindow main(tools);
        main.load();
        main.show();
        // There must be at least one label-button, or the loop below would pass without checking
        // anything.
        const auto labels = main.findChildren<core::ClickLabel*>();
        QVERIFY(!labels.isEmpty());
        for (core::ClickLabel* label : labels) {
            QAccessibleInterface* node = QAccessible::queryAccessibleInterface(label);
            QVERIFY(node);
            const QAccessible::Role role = node->role();
            // The role depends on whether the label can be on or off; any other role fails with
            // the label's object name.
            QVERIFY2(role == QAccessible::Button || role == QAccessible::CheckBox ||
                         role == QAccessible::RadioButton,
                     qPrintable(label->objectName()));
            QVERIFY2(node->state().focusable, qPrintable(label->objectName()));
            // The screen reader's press action must be on offer, because the launcher below is
            // worked through it.
            QVERIFY(
                node->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
        }
        // The launcher's accessible name is its caption. Pressing it through the action interface
        // must open the regular polygon window, as a mouse click does.
        QAccessibleInterface* launcher =
            QAccessible::queryAccessibleInterface(main.findChild<core::ClickLabel*>("SGregularpolygon"));
        QCOMPARE(launcher->text(QAccessible::Name), QStringLiteral("Regular Polygon"));
        launcher->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QTRY_VERIFY(topLevel("frmRPC"));
    }

    // Toggles say which slot they belong to and whether they are on; the
    // names follow the slot captions. The chosen family and the active
    // slot's marker are the checked ones of their groups.
    void togglesReportTheirStateUnderTheirSlotsName()
    {
        ToolWindows tools;
        MainWindow main(tools);
        main.load();
        main.show();
        // Asks for the interface again on each call, so each check reads the control's current
        // state.
        const auto node = [&](const char* name) {
            return QAccessible::queryAccessibleInterface(main.findChild<QWidget*>(name));
        };
        // A toggle's name is its prefix ("Sqr(x) " or "Lock ") followed by the caption of its
        // slot, for example "Lock Side a" for slot 0.
        QCOMPARE(node("cstx(1)")->role(), QAccessible::CheckBox);
        QCOMPARE(node("cstx(1)")->text(QAccessible::Name), QStringLiteral("Sqr(x) Side b"));
        QCOMPARE(node("lktx(0)")->text(QAccessible::Name), QStringLiteral("Lock Side a"));
        QVERIFY(node("cstx(1)")->state().checkable);
        QVERIFY(!node("cstx(1)")->state().checked);
        // The toggle action flips the check box from off to on.
        node("cstx(1)")->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        QVERIFY(node("cstx(1)")->state().checked);
        // Pressing the lock of slot 0 checks it and makes that slot's box read-only.
        node("lktx(0)")->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QVERIFY(node("lktx(0)")->state().checked);
        QVERIFY(main.findChild<QLineEdit*>("Text(0)")->isReadOnly());

        // Family buttons are radio buttons in one exclusive group: pressing the circle's button
        // takes the check from the triangle's.
        QCOMPARE(node("Striangle")->role(), QAccessible::RadioButton);
        QVERIFY(node("Striangle")->state().checked);
        node("Scircle")->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QVERIFY(node("Scircle")->state().checked);
        QVERIFY(!node("Striangle")->state().checked);
        // A new family resets the toggles and renames them after its slots.
        QVERIFY(!node("cstx(1)")->state().checked);
        // The box's accessible name is taken as the new slot caption. It must differ from the
        // triangle's "Side a", which shows the toggles were renamed along with it.
        const QString caption = main.findChild<QLineEdit*>("Text(0)")->accessibleName();
        QVERIFY(!caption.isEmpty() && caption != QStringLiteral("Side a"));
        QCOMPARE(node("cstx(0)")->text(QAccessible::Name), QStringLiteral("Sqr(x) ") + caption);
        QCOMPARE(node("lktx(0)")->text(QAccessible::Name), QStringLiteral("Lock ") + caption);

        // The markers form another exclusive group, and SV(0) starts checked.
        QVERIFY(node("SV(0)")->state().checked);
        node("SV(2)")->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QVERIFY(node("SV(2)")->state().checked);
        QVERIFY(!node("SV(0)")->state().checked);
    }

    // The Focus launcher is drawn unavailable until a result shows, and says so.
    void focusLauncherIsDisabledUntilAResult()
    {
        ToolWindows tools;
        MainWindow main(tools);
        main.load();
        main.show();
        QAccessibleInterface* focus =
            QAccessible::queryAccessibleInterface(main.findChild<QWidget*>("callfocus"));
        // Before any result the launcher is announced as disabled, not only drawn grey.
        QVERIFY(focus->state().disabled);
        typeInto(&main, "Text(0)", "3");
        typeInto(&main, "Text(1)", "4");
        typeInto(&main, "Text(2)", "5");
        QTest::keyClick(main.findChild<QLineEdit*>("Text(2)"), Qt::Key_Return);
        // Return after sides 3, 4 and 5 produces a result and enables the launcher.
        QVERIFY(!focus->state().disabled);
        // A further edit of a side disables it again, without waiting for Return.
        typeInto(&main, "Text(2)", "1");
        QVERIFY(focus->state().disabled);
    }

    // Boxes and lists are named by the captions a sighted user reads.
    void boxesAndListsAreNamedByTheirCaptions()
    {
        ToolWindows tools;
        MainWindow main(tools);
        main.load();
        main.show();
        // Gives an empty string for a control that is not found, so a wrong name shows as a failed
        // comparison and not as a crash.
        const auto name = [](QWidget* window, const char* control) {
            QWidget* widget = window->findChild<QWidget*>(control);
            return widget ? QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name)
                          : QString();
        };
        // Lists are labelled by the caption beside them (their name is the
        // chosen entry).
        const auto label = [](QWidget* window, const char* control) {
            QAccessibleInterface* node =
                QAccessible::queryAccessibleInterface(window->findChild<QWidget*>(control));
            // Uses the first label relation; a list with no label relation gives an empty string.
            const auto labels = node->relations(QAccessible::Label);
            return labels.isEmpty() ? QString() : labels.front().first->text(QAccessible::Name);
        };
        QCOMPARE(label(&main, "combotriangle"), QStringLiteral("Type*"));
        QCOMPARE(label(&main, "combomethodtriangle"), QStringLiteral("Method*"));
        QCOMPARE(name(&main, "Text(2)"), QStringLiteral("Side c"));
        // Choosing the cuboid family shows its own list, which must be labelled the same way.
        QTest::mouseClick(main.findChild<QWidget*>("Scuboid"), Qt::LeftButton);
        QCOMPARE(label(&main, "combocuboid"), QStringLiteral("Type*"));

        main.toolAction(app::Tool::FunctionGrapher)->trigger();
        QWidget* grapher = topLevel("frmFG");
        QVERIFY(grapher);
        QCOMPARE(label(grapher, "combotype"), QStringLiteral("Type*"));
        // The box's name equals its caption label with the spaces around it trimmed. Neither may
        // contain a parenthesis, because the next check forbids one in the name.
        QCOMPARE(name(grapher, "tx(0)"), grapher->findChild<QLabel*>("lb(0)")->text().trimmed());
        QVERIFY(!name(grapher, "tx(0)").contains(QLatin1Char('(')));
        QCOMPARE(name(grapher, "setx"), QStringLiteral("x ="));
        QCOMPARE(name(grapher, "setdata"), QStringLiteral("Zoom"));

        main.toolAction(app::Tool::Notepad)->trigger();
        QWidget* editor = topLevel("mdifrmtextboard");
        QVERIFY(editor);
        // A new document gives the editor a text area named "txt". Its accessible name must be the
        // document's window title.
        editor->findChild<QAction*>("new")->trigger();
        QWidget* document = editor->findChild<QWidget*>("frmchildtxt");
        QVERIFY(document);
        QCOMPARE(name(editor, "txt"), document->windowTitle());
    }

    // Every window and dialog is a window or a dialog to a screen reader,
    // named by its caption (or, without one, by what it shows).
    void everyWindowIntroducesItself()
    {
        ToolWindows tools;
        MainWindow main(tools);
        main.load();
        main.show();
        // These tools and the options dialog open without blocking, so all of them are on screen
        // together.
        for (QAction* opener :
             {main.toolAction(app::Tool::RegularPolygon), main.toolAction(app::Tool::FunctionGrapher),
              main.toolAction(app::Tool::Notepad), main.toolAction(app::Tool::Calculator),
              main.toolAction(app::Tool::Palette), main.actions().options})
            opener->trigger();
        // A result is entered so that the focus card can open in the modal loop below.
        typeInto(&main, "Text(0)", "3");
        typeInto(&main, "Text(1)", "4");
        typeInto(&main, "Text(2)", "5");
        QTest::keyClick(main.findChild<QLineEdit*>("Text(2)"), Qt::Key_Return);
        QWidget* editor = topLevel("mdifrmtextboard");
        QTest::mouseClick(editor->findChild<QAbstractButton*>("search"), Qt::LeftButton);
        editor->findChild<QAction*>("font")->trigger();
        (new StartupWindow)->show(); // deletes itself when it closes

        // Checks one window: its role must be Window or Dialog, and its name must not be blank. A
        // failure names the window by its object name.
        const auto introduces = [](QWidget* window) {
            QAccessibleInterface* node = QAccessible::queryAccessibleInterface(window);
            const QAccessible::Role role = node->role();
            QVERIFY2(role == QAccessible::Window || role == QAccessible::Dialog,
                     qPrintable(window->objectName()));
            QVERIFY2(!node->text(QAccessible::Name).trimmed().isEmpty(), qPrintable(window->objectName()));
        };
        QStringList seen;
        // Every visible non-menu top-level window is checked, and each one's name is recorded so
        // the list below can require the expected ones.
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->isVisible() && !qobject_cast<QMenu*>(window)) {
                introduces(window);
                seen << window->objectName();
            }
        for (const char* name : {"frmmain", "frmRPC", "frmFG", "mdifrmtextboard", "frmCalculator",
                                 "frmPalette", "frmOptions", "frmsearch", "frmlanguage", "loadanimation"})
            QVERIFY2(seen.contains(QLatin1String(name)), name);
        // The options window must be announced as a dialog, not only as some window.
        QCOMPARE(QAccessible::queryAccessibleInterface(topLevel("frmOptions"))->role(), QAccessible::Dialog);

        // The modal ones, one at a time; Escape closes each.
        for (QAction* opener : {main.actions().focus, main.actions().formulafor, main.actions().about}) {
            opener->trigger();
            QWidget* shown = QApplication::activeModalWidget();
            QVERIFY(shown);
            introduces(shown);
            QVERIFY(!QAccessible::queryAccessibleInterface(shown)->text(QAccessible::Description).isEmpty() ||
                    shown->objectName() == QStringLiteral("frmFF"));
            QTest::keyClick(shown, Qt::Key_Escape);
            QTRY_VERIFY(!QApplication::activeModalWidget());
        }
        // These dialogs stay open while other windows are shown, so each one is made active first;
        // otherwise the Escape key would go to another window.
        for (const char* name : {"frmOptions", "frmlanguage"}) {
            QWidget* dialog = topLevel(name);
            dialog->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(dialog));
            QTest::keyClick(dialog, Qt::Key_Escape);
            // topLevel gives null once the dialog has closed.
            QTRY_VERIFY2(!topLevel(name), name);
        }
    }

    // A result is said where the user is: a notification of the window
    // shows anew with the result as its name, and the focus stays.
    void resultsAreAnnouncedWithoutMovingTheFocus()
    {
        ToolWindows tools;
        MainWindow main(tools);
        main.load();
        main.show();
        // The window must be active before setFocus and the key clicks take effect.
        QVERIFY(QTest::qWaitForWindowActive(&main));
        typeInto(&main, "Text(0)", "3");
        typeInto(&main, "Text(1)", "4");
        typeInto(&main, "Text(2)", "5");
        // The calc button gets the focus as Tab would give it and is pressed with Space. The focus
        // must still be on calc afterwards.
        main.findChild<QWidget*>("calc")->setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("calc"));
        // Reads the current announcement: the name of a visible child called "announcer" with the
        // Notification role. Anything else gives an empty string.
        const auto announced = [](QWidget* window) {
            QWidget* announcer = window->findChild<QWidget*>("announcer");
            if (!announcer || !announcer->isVisible())
                return QString();
            QAccessibleInterface* node = QAccessible::queryAccessibleInterface(announcer);
            return node->role() == QAccessible::Notification ? node->text(QAccessible::Name) : QString();
        };
        // A right triangle with sides 3, 4 and 5 has area 3 × 4 / 2 = 6, so the announcement must
        // contain "S=6" and name the kind.
        QVERIFY2(announced(&main).contains(QStringLiteral("S=6")), qPrintable(announced(&main)));
        QVERIFY(announced(&main).contains(QStringLiteral("RightTriangle")));

        main.toolAction(app::Tool::Calculator)->trigger();
        QWidget* calculator = topLevel("frmCalculator");
        // Pressing 2, plus, 3 and the result key must announce "5".
        for (const char* key : {"key2", "keyplus", "key3", "Result"})
            QTest::mouseClick(calculator->findChild<QWidget*>(key), Qt::LeftButton);
        QCOMPARE(announced(calculator), QStringLiteral("5"));
        // After d2 the calculator's announcement must read "25".
        QTest::mouseClick(calculator->findChild<QWidget*>("d2"), Qt::LeftButton);
        QCOMPARE(announced(calculator), QStringLiteral("25"));

        main.toolAction(app::Tool::RegularPolygon)->trigger();
        QWidget* polygon = topLevel("frmRPC");
        // The polygon result, entered with Return, must be announced with the same text as the
        // circumference label shows.
        typeInto(polygon, "Text0", "4");
        typeInto(polygon, "Text1", "2");
        QTest::keyClick(polygon->findChild<QLineEdit*>("Text1"), Qt::Key_Return);
        QVERIFY2(announced(polygon).contains(polygon->findChild<QLabel*>("labelcircumference")->text()),
                 qPrintable(announced(polygon)));
    }
};

QTEST_MAIN(AppAccessibilityTest)
#include "tst_app_accessibility.moc"

// The geometry calculator's part of the main window, driven by object names
// with real clicks and key presses.
#include "core/logic/programfolder.h"
#include "core/logic/twips.h"
#include "core/ui/colors.h"
#include "geometry/logic/catalogue.h"
#include "geometry/ui/geometrypanel.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace geometry;

namespace {

// A host widget standing in for the main window's client area, with the
// frame's Edit and Tools actions and the callfocus launcher.
struct Fixture {
    // Declared first so it is constructed before the action members below, whose initializers
    // parent each QAction to it; members initialize in declaration order.
    QWidget host;
    // Each action is owned by host and added to it, so its shortcut fires while host is the active
    // window. The reference stays valid as long as host lives.
    QAction& cut = action(QStringLiteral("Cut(&T)"));
    QAction& copy = action(QStringLiteral("Copy(&C)"));
    QAction& paste = action(QStringLiteral("Paste(&P)"));
    QAction& remove = action(QStringLiteral("Delete(&D)"));
    // Shift+Del, Ctrl+A and Ctrl+F are the window-level shortcuts that enterCalculates expects to
    // win over the line edit's own handling of the same keys.
    QAction& clear = action(QStringLiteral("Clear(&L)"), QKeySequence(Qt::SHIFT | Qt::Key_Delete));
    QAction& calculate = action(QStringLiteral("Calculate(&A)"), QKeySequence(Qt::CTRL | Qt::Key_A));
    QAction& focus = action(QStringLiteral("Focus(&F)..."), QKeySequence(Qt::CTRL | Qt::Key_F));
    QLabel* callfocus = nullptr;
    GeometryPanel* panel = nullptr;

    Fixture()
    {
        host.resize(648, 393);
        callfocus = new QLabel(QStringLiteral("Focus(&F)"), &host);
        callfocus->setObjectName(QStringLiteral("callfocus"));
        panel = new GeometryPanel(
            &host, ShellControls{&cut, &copy, &paste, &remove, &clear, &calculate, &focus, callfocus});
        panel->load();
        host.show();
        host.activateWindow();
        // Window-level shortcuts need the host active. Here a failure is only logged, because the
        // constructor cannot fail the test.
        if (!QTest::qWaitForWindowActive(&host))
            qWarning("the host window did not become active");
    }

    // A window action with its shortcut, as the frame's menus have them.
    QAction& action(const QString& caption, const QKeySequence& shortcut = {})
    {
        auto* item = new QAction(caption, &host);
        item->setShortcut(shortcut);
        host.addAction(item);
        return *item;
    }

    // Searches the whole host tree by object name. When nothing matches it logs the name, so the
    // log shows which control a test expected.
    template <class T = QWidget> T* get(const QString& name) const
    {
        T* widget = host.findChild<T*>(name);
        if (!widget)
            qWarning("no control %s", qPrintable(name));
        return widget;
    }
    QLineEdit* slot(int i) const { return get<QLineEdit>(QStringLiteral("Text(%1)").arg(i)); }
    QLabel* label(const QString& name) const { return get<QLabel>(name); }
    QString title() const { return label(QStringLiteral("labelv"))->text(); }

    void click(const QString& name) const { QTest::mouseClick(get(name), Qt::LeftButton); }
    // Clicks first because only a click makes a slot the active one. Characters are then sent one
    // key at a time, so the length limit and the lock handle each key as it is typed.
    void type(int i, const QString& text) const
    {
        QTest::mouseClick(slot(i), Qt::LeftButton);
        QTest::keyClicks(slot(i), text);
    }
    // Picks an entry from a drop-down list's pop-up with the mouse.
    void choose(const QString& listName, int entry) const
    {
        auto* list = get<QComboBox>(listName);
        list->showPopup();
        QAbstractItemView* view = list->view();
        QTRY_VERIFY(view->isVisible());
        const QRect item = view->visualRect(view->model()->index(entry, 0));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, item.center());
        QTRY_VERIFY(!view->isVisible());
    }
    // Index 0 of the kind or method lists is left to whatever the launcher click sets. Only higher
    // indexes are picked through the pop-ups.
    void selectByUser(int familyIndex, int kind, int method) const
    {
        const FamilyRow& family = catalogue()[size_t(familyIndex)];
        click(family.launcher);
        if (kind > 0)
            choose(family.familyList, kind);
        if (method > 0)
            choose(family.kinds[size_t(kind)].methodList, method);
    }
    // Uses isHidden(), the control's own hidden flag, which does not depend on whether its
    // ancestors are currently visible.
    bool shown(const QString& name) const { return !get(name)->isHidden(); }
    QColor textColour(const QString& name) const { return core::foreground(get(name)); }
};

QColor colour(qint32 number)
{
    return core::toColor(number);
}

// The headless platform warns about every drop-down pop-up it shows.
QtMessageHandler previousHandler = nullptr;
// Drops only messages that start with that prefix; every other message goes to the handler
// installed before this one.
void quietPopups(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.startsWith(QLatin1String("This plugin does not support")))
        return;
    previousHandler(type, context, message);
}

} // namespace

class TestGeometryPanel : public QObject {
    Q_OBJECT

private slots:
    // Installed once for the whole run, and the previous handler is kept so other messages still
    // reach it.
    void initTestCase() { previousHandler = qInstallMessageHandler(quietPopups); }
    // A fresh host and panel for each test, so no selection, slot text or toggle carries over from
    // one test to the next.
    void init() { f = std::make_unique<Fixture>(); }
    void cleanup()
    {
        // The fixture is destroyed first. The program folder is then reset, because
        // missingPictureKeepsThePrevious points it at a temporary folder that no longer exists.
        f.reset();
        core::setProgramFolderForTesting(QString());
    }

    void startState();
    void catalogueRows_data();
    void catalogueRows();
    void selectionEdgeCases();
    void rectangleNoteHistory();
    void listsWithoutHandlingIgnoreChoices();
    void activeSlotFollowsClicksNotTab();
    void linkingSquareAndRectangle();
    void keypadTargetsFirstSlotForCircles();
    void lockRefusesTypingOnly();
    void typingLimit();
    void clipboardCommands();
    void invalidationOnSlotChange();
    void rightTriangleFillsInMissingSide();
    void determinationSwitch();
    void clearCommand();
    void enterCalculates();
    void missingPictureKeepsThePrevious();

private:
    std::unique_ptr<Fixture> f;
};

void TestGeometryPanel::startState()
{
    QCOMPARE(f->title(), QStringLiteral("Triangle(Triangle)"));
    for (int i = 0; i < familyCount; ++i) {
        QCOMPARE(f->shown(QStringLiteral("le(%1)").arg(i)), i == 0);
        // Only the first family's launcher has the highlight colour; all the others share the
        // second code.
        QCOMPARE(f->textColour(catalogue()[size_t(i)].launcher), colour(i == 0 ? 16744576 : -2147483630));
        QCOMPARE(f->shown(catalogue()[size_t(i)].familyList), i == 0);
    }
    for (const QString& name : methodListNames())
        QCOMPARE(f->shown(name), name == QLatin1String("combomethodtriangle"));
    for (const char* name : {"Label0a", "Label0b", "Label0c"})
        QVERIFY(f->shown(name));
    // The start method has three slots, so slot index 3 and its two toggles stay hidden.
    QVERIFY(f->shown(QStringLiteral("Text(2)")));
    QVERIFY(!f->shown(QStringLiteral("Text(3)")));
    QVERIFY(!f->shown(QStringLiteral("cstx(3)")));
    QVERIFY(!f->shown(QStringLiteral("lktx(3)")));
    // The filled background of SL(0) marks slot 0 as active. The Edit texts number the active slot
    // from 1, so they read "(1)".
    QVERIFY(f->get(QStringLiteral("SL(0)"))->autoFillBackground());
    QVERIFY(!f->get(QStringLiteral("SL(1)"))->autoFillBackground());
    QCOMPARE(f->cut.text(), QStringLiteral("Cut-text(1)(&T)"));
    QCOMPARE(f->remove.text(), QStringLiteral("Delete-text(1)(&D)"));
    // Focus is disabled before any calculation, and its launcher is in the grey code that
    // invalidationOnSlotChange also expects after results are withdrawn.
    QVERIFY(!f->focus.isEnabled());
    QCOMPARE(core::foreground(f->callfocus), colour(8421504));
    QVERIFY(!f->shown(QStringLiteral("labelattention")));
    QCOMPARE(f->get(QStringLiteral("Shape2"))->height(), core::twips(3000));
    // Captions not in use yet stand at their first place in their own font size.
    for (const CaptionInfo& info : captionTable()) {
        QLabel* caption = f->label(info.name);
        QCOMPARE(caption->text(), info.initialText);
        QCOMPARE(caption->font().pointSizeF(), info.pointSize);
        QVERIFY(caption->font().bold());
        QCOMPARE(caption->pos(), QPoint(core::twips(info.left), core::twips(info.initialTop)));
    }
}

void TestGeometryPanel::catalogueRows_data()
{
    QTest::addColumn<int>("family");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("method");
    // One data row for each family, kind and method combination in the catalogue, named "kind /
    // method".
    for (int fi = 0; fi < familyCount; ++fi) {
        const auto& kinds = catalogue()[size_t(fi)].kinds;
        for (int k = 0; k < int(kinds.size()); ++k)
            for (int m = 0; m < int(kinds[size_t(k)].methods.size()); ++m)
                QTest::addRow("%s / %s", qPrintable(kinds[size_t(k)].entry),
                              qPrintable(kinds[size_t(k)].methods[size_t(m)].entry))
                    << fi << k << m;
    }
}

// Every method, chosen by the user, shows its slots, captions, result fields
// and note in the real widgets.
void TestGeometryPanel::catalogueRows()
{
    QFETCH(int, family);
    QFETCH(int, kind);
    QFETCH(int, method);
    const Selection chosen = selectionAt(family, kind, method);
    const MethodRow& row = methodRow(chosen);

    f->selectByUser(family, kind, method);
    QCOMPARE(f->panel->selection(), chosen);
    QCOMPARE(f->title(), kindTitle(chosen));

    const int n = row.slotCount();
    // Four is the most slots any method uses. Slots 0 to n-1 and their toggles are shown and the
    // rest are hidden.
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(f->shown(QStringLiteral("Text(%1)").arg(i)), i < n);
        QCOMPARE(f->shown(QStringLiteral("cstx(%1)").arg(i)), i < n);
        QCOMPARE(f->shown(QStringLiteral("lktx(%1)").arg(i)), i < n);
    }
    // The frame height table is indexed by the number of hidden slots. For example, a three-slot
    // method uses frameHeights[1].
    QCOMPARE(f->get(QStringLiteral("Shape2"))->height(), core::twips(frameHeights[size_t(4 - n)]));

    std::vector<QString> visibleCaptions;
    for (const CaptionInfo& info : captionTable())
        if (f->shown(info.name))
            visibleCaptions.push_back(info.name);
    // The caption table may hold more captions than slots, but exactly n of them may be visible.
    QCOMPARE(int(visibleCaptions.size()), n);
    for (int i = 0; i < n; ++i) {
        const SlotCaption& expected = row.slotCaptions[size_t(i)];
        QLabel* caption = f->label(captionInfo(expected.caption).name);
        QVERIFY(!caption->isHidden());
        QCOMPARE(caption->text(), expected.text);
        QCOMPARE(caption->y(), core::twips(expected.top));
        // The caption stands beside its slot's box.
        const QRect box = f->slot(i)->geometry();
        // The caption's vertical middle must be below the box's top, and its top above the box's
        // bottom, so it overlaps the box's row.
        QVERIFY2(caption->y() + caption->height() / 2 > box.top() && caption->y() < box.bottom(),
                 qPrintable(expected.text));
    }

    int visibleFields = 0;
    // Before any calculation every field keeps its initial caption. Only the method's result
    // fields are shown, at the row tops of resultRowTops in order.
    for (const FieldInfo& info : fieldTable()) {
        QLabel* field = f->label(info.name);
        QCOMPARE(field->text(), info.initialCaption);
        if (!field->isHidden())
            ++visibleFields;
    }
    QCOMPARE(visibleFields, int(row.results.size()));
    for (size_t r = 0; r < row.results.size(); ++r) {
        QLabel* field = f->label(fieldInfo(row.results[r]).name);
        QVERIFY(!field->isHidden());
        QCOMPARE(field->y(), core::twips(resultRowTops[r]));
    }

    // The note is expected only if the row has one, unless the row hides it on method choice and a
    // method after the first was picked. For example, a flagged row chosen with method 1 expects
    // no note.
    const bool noteShown = row.note && !(row.noteHiddenOnMethodChoice && method > 0);
    QCOMPARE(f->shown(QStringLiteral("labelattention")), noteShown);
    if (noteShown)
        QCOMPARE(f->label(QStringLiteral("labelattention"))->text(), *row.note);
}

// Cases worked out by hand, independent of the catalogue table.
void TestGeometryPanel::selectionEdgeCases()
{
    // Circular Cylinder right after start: only its launcher and marker.
    f->click(QStringLiteral("Scircularcylinder"));
    // The Circular Cylinder launcher is family 4, so only le(4) is shown.
    for (int i = 0; i < familyCount; ++i)
        QCOMPARE(f->shown(QStringLiteral("le(%1)").arg(i)), i == 4);
    QCOMPARE(f->textColour(QStringLiteral("Scircularcylinder")), colour(16744576));
    QCOMPARE(f->textColour(QStringLiteral("Striangle")), colour(-2147483630));
    QCOMPARE(f->title(), QStringLiteral("Circular Cylinder"));

    // Trapezium "Side a ; Side b ; Side h": captions a, c, h; only the area.
    f->selectByUser(family::Quadrilateral, 3, 0);
    QCOMPARE(f->label(QStringLiteral("Label0a"))->text(), QStringLiteral("Side a"));
    QCOMPARE(f->label(QStringLiteral("Label0c"))->y(), core::twips(1920));
    QCOMPARE(f->label(QStringLiteral("label0h"))->y(), core::twips(2520));
    QVERIFY(f->shown(QStringLiteral("labelsquare")));
    QVERIFY(!f->shown(QStringLiteral("labelcircumference")));

    // Rhombus m ; n, then Trapezium four sides: slot 2 reads "Side b" again.
    f->choose(QStringLiteral("comboquadrilateral"), 1);
    f->choose(QStringLiteral("combomethodquadrilateralrhombus"), 1);
    QCOMPARE(f->label(QStringLiteral("Label0b"))->text(), QStringLiteral("Side n"));
    f->choose(QStringLiteral("comboquadrilateral"), 3);
    f->choose(QStringLiteral("combomethodquadrilateraltrapezium"), 1);
    QCOMPARE(f->label(QStringLiteral("Label0b"))->text(), QStringLiteral("Side b"));
    QCOMPARE(f->label(QStringLiteral("Label0a"))->text(), QStringLiteral("Side a"));

    // Cuboid right after Sphere.
    f->click(QStringLiteral("Sglobe"));
    f->click(QStringLiteral("Scuboid"));
    QCOMPARE(f->title(), QStringLiteral("Cuboid(Cuboid)"));
    for (const char* name : {"labelvolume", "labelsurfacearea", "labelbasalarea", "labeldetermine"})
        QVERIFY(f->shown(QString::fromLatin1(name)));

    // With slot 3 active, a method change keeps it; a family change resets it.
    f->click(QStringLiteral("Striangle"));
    f->choose(QStringLiteral("combotriangle"), 2);
    QTest::mouseClick(f->slot(2), Qt::LeftButton);
    f->choose(QStringLiteral("combomethodtriangleequilateraltriangle"), 1);
    QVERIFY(f->get(QStringLiteral("SL(2)"))->autoFillBackground());
    QCOMPARE(f->cut.text(), QStringLiteral("Cut-text(3)(&T)"));
    // A family change moves the active slot back to 0 and clears the old slot's marker.
    f->click(QStringLiteral("Sglobe"));
    QVERIFY(f->get(QStringLiteral("SL(0)"))->autoFillBackground());
    QVERIFY(!f->get(QStringLiteral("SL(2)"))->autoFillBackground());
}

void TestGeometryPanel::rectangleNoteHistory()
{
    const QString note = QStringLiteral("labelattention");
    // The quadrilateral launcher opens on the rectangle, whose note shows at once. Method 1
    // extends the note's text, and going back to method 0 hides it.
    f->click(QStringLiteral("Squadrilateral"));
    QVERIFY(f->shown(note));
    QCOMPARE(f->label(note)->text(), QStringLiteral("Side a = Side c ; Side b = Side d"));
    f->choose(QStringLiteral("combomethodquadrilateralrectangle"), 1);
    QCOMPARE(f->label(note)->text(),
             QStringLiteral("Side a = Side c ; Side b = Side d ( Side a < Side d' )"));
    f->choose(QStringLiteral("combomethodquadrilateralrectangle"), 0);
    QVERIFY(!f->shown(note));
    // A kind selection shows it again.
    f->choose(QStringLiteral("comboquadrilateral"), 1);
    f->choose(QStringLiteral("comboquadrilateral"), 0);
    QVERIFY(f->shown(note));
}

void TestGeometryPanel::listsWithoutHandlingIgnoreChoices()
{
    // Neither the cone's kind list nor the sector's method list reacts to a choice, so the typed
    // digits survive.
    f->click(QStringLiteral("Scircularcone"));
    f->type(0, QStringLiteral("3"));
    f->choose(QStringLiteral("combocircularcone"), 0);
    QCOMPARE(f->slot(0)->text(), QStringLiteral("3"));

    f->click(QStringLiteral("Scircle"));
    f->choose(QStringLiteral("combocircle"), 1);
    f->type(0, QStringLiteral("2"));
    f->choose(QStringLiteral("combomethodcirclesector"), 0);
    QCOMPARE(f->slot(0)->text(), QStringLiteral("2"));

    // A list with handling runs it even for the entry already chosen.
    f->choose(QStringLiteral("combocircle"), 1);
    QCOMPARE(f->slot(0)->text(), QString());
}

void TestGeometryPanel::activeSlotFollowsClicksNotTab()
{
    // Tab moves keyboard focus to the next box, but the active slot stays at index 1. The menu
    // texts number it from 1, hence "(2)".
    QTest::mouseClick(f->slot(1), Qt::LeftButton);
    QTest::keyClick(f->slot(1), Qt::Key_Tab);
    QVERIFY(f->get(QStringLiteral("SL(1)"))->autoFillBackground());
    QCOMPARE(f->paste.text(), QStringLiteral("Paste-text(2)(&P)"));

    // Clicking a slot's marker SV(2) also makes that slot active, which moves the highlight and
    // renames all four Edit actions to "(3)".
    f->click(QStringLiteral("SV(2)"));
    for (int i = 0; i < 4; ++i)
        QCOMPARE(f->get(QStringLiteral("SL(%1)").arg(i))->autoFillBackground(), i == 2);
    QCOMPARE(f->cut.text(), QStringLiteral("Cut-text(3)(&T)"));
    QCOMPARE(f->copy.text(), QStringLiteral("Copy-text(3)(&C)"));
    QCOMPARE(f->paste.text(), QStringLiteral("Paste-text(3)(&P)"));
    QCOMPARE(f->remove.text(), QStringLiteral("Delete-text(3)(&D)"));
    QCOMPARE(core::background(f->get(QStringLiteral("SL(2)"))), colour(16761024));

    // The right button is not a click on the slot.
    QTest::mousePress(f->slot(0), Qt::RightButton);
    QTest::mouseRelease(f->slot(0), Qt::RightButton);
    QVERIFY(f->get(QStringLiteral("SL(2)"))->autoFillBackground());
    QVERIFY(!f->get(QStringLiteral("SL(0)"))->autoFillBackground());
}

void TestGeometryPanel::linkingSquareAndRectangle()
{
    // Kind 2 is the square, whose four slots are linked: typing 5 in one writes it into all four,
    // and one slot's toggle switches all four toggles.
    f->selectByUser(family::Quadrilateral, 2, 0);
    f->type(2, QStringLiteral("5"));
    for (int i = 0; i < 4; ++i)
        QCOMPARE(f->slot(i)->text(), QStringLiteral("5"));
    f->click(QStringLiteral("cstx(1)"));
    for (int i = 0; i < 4; ++i)
        QCOMPARE(f->textColour(QStringLiteral("cstx(%1)").arg(i)), colour(16711680));
    f->click(QStringLiteral("cstx(0)"));
    for (int i = 0; i < 4; ++i)
        QCOMPARE(f->textColour(QStringLiteral("cstx(%1)").arg(i)), colour(8421504));

    // The rectangle links only slot 0 with slot 2. The keypad appends to the active slot 0, so "7"
    // becomes "71", and the link copies that to slot 2.
    f->choose(QStringLiteral("comboquadrilateral"), 0);
    f->type(0, QStringLiteral("7"));
    QCOMPARE(f->slot(2)->text(), QStringLiteral("7"));
    QCOMPARE(f->slot(1)->text(), QString());
    QCOMPARE(f->slot(3)->text(), QString());
    f->click(QStringLiteral("key(1)")); // keypad writes are linked too
    QCOMPARE(f->slot(2)->text(), QStringLiteral("71"));
}

void TestGeometryPanel::keypadTargetsFirstSlotForCircles()
{
    // For the circle's kind 1, keypad input goes to slot 0 even though slot 1 was clicked. A
    // second point is accepted too, giving "7..".
    f->selectByUser(family::Circle, 1, 0);
    QTest::mouseClick(f->slot(1), Qt::LeftButton);
    f->click(QStringLiteral("key(7)"));
    f->click(QStringLiteral("keypoint"));
    f->click(QStringLiteral("keypoint"));
    QCOMPARE(f->slot(0)->text(), QStringLiteral("7.."));
    QCOMPARE(f->slot(1)->text(), QString());
    f->click(QStringLiteral("BackSpace"));
    QCOMPARE(f->slot(0)->text(), QStringLiteral("7."));

    // Elsewhere the keypad follows the active slot; BackSpace on empty does nothing.
    f->click(QStringLiteral("Striangle"));
    QTest::mouseClick(f->slot(2), Qt::LeftButton);
    f->click(QStringLiteral("BackSpace"));
    f->click(QStringLiteral("key(9)"));
    QCOMPARE(f->slot(2)->text(), QStringLiteral("9"));
    QCOMPARE(f->slot(0)->text(), QString());
}

void TestGeometryPanel::lockRefusesTypingOnly()
{
    // The lock blocks typing only. The keypad's 3 and the pasted 4 both reach slot 0, which stays
    // active from the type() click, giving "34".
    f->click(QStringLiteral("lktx(0)"));
    QCOMPARE(f->textColour(QStringLiteral("lktx(0)")), colour(16711680));
    f->type(0, QStringLiteral("12"));
    QCOMPARE(f->slot(0)->text(), QString());
    f->click(QStringLiteral("key(3)"));
    QCOMPARE(f->slot(0)->text(), QStringLiteral("3"));
    QApplication::clipboard()->setText(QStringLiteral("4"));
    f->paste.trigger();
    QCOMPARE(f->slot(0)->text(), QStringLiteral("34"));

    // A figure change unlocks.
    f->click(QStringLiteral("Scuboid"));
    QCOMPARE(f->textColour(QStringLiteral("lktx(0)")), colour(8421504));
    f->type(0, QStringLiteral("5"));
    QCOMPARE(f->slot(0)->text(), QStringLiteral("5"));
}

void TestGeometryPanel::typingLimit()
{
    // Typing stops at 14 characters; the keypad still appends a 15th.
    f->type(0, QStringLiteral("123456789012345"));
    QCOMPARE(f->slot(0)->text(), QStringLiteral("12345678901234"));
    f->click(QStringLiteral("key(5)"));
    QCOMPARE(f->slot(0)->text(), QStringLiteral("123456789012345"));
    // Replacing a selection by typing is within the limit.
    f->slot(0)->selectAll();
    QTest::keyClicks(f->slot(0), QStringLiteral("8"));
    QCOMPARE(f->slot(0)->text(), QStringLiteral("8"));
}

void TestGeometryPanel::clipboardCommands()
{
    // The selection covers "23" in "1234", so pasting "x" gives "1x4". With the cursor at 0 and
    // nothing selected, the next paste inserts "x" in front: "x1x4".
    f->type(1, QStringLiteral("1234"));
    f->slot(1)->setSelection(1, 2);
    QApplication::clipboard()->setText(QStringLiteral("x"));
    f->paste.trigger();
    QCOMPARE(f->slot(1)->text(), QStringLiteral("1x4"));
    f->slot(1)->setCursorPosition(0);
    f->paste.trigger();
    QCOMPARE(f->slot(1)->text(), QStringLiteral("x1x4"));

    // With no selection, Copy and Cut act on the whole text of the active slot. Delete empties it.
    f->copy.trigger();
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("x1x4"));
    f->slot(1)->setText(QStringLiteral("77"));
    f->cut.trigger();
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("77"));
    QCOMPARE(f->slot(1)->text(), QString());
    f->slot(1)->setText(QStringLiteral("5"));
    f->remove.trigger();
    QCOMPARE(f->slot(1)->text(), QString());
}

void TestGeometryPanel::invalidationOnSlotChange()
{
    // A 3-4-5 triangle: area 3 x 4 / 2 = 6. The completed calculation enables Focus and recolours
    // its launcher.
    f->type(0, QStringLiteral("3"));
    f->type(1, QStringLiteral("4"));
    f->type(2, QStringLiteral("5"));
    f->click(QStringLiteral("calc"));
    QCOMPARE(f->label(QStringLiteral("labelsquare"))->text(), QStringLiteral("S=6"));
    QCOMPARE(f->label(QStringLiteral("labeldetermine"))->text(), QStringLiteral("RightTriangle"));
    QVERIFY(f->focus.isEnabled());
    QCOMPARE(core::foreground(f->callfocus), colour(0));
    QVERIFY(f->panel->anyResultShown());

    // Toggles withdraw nothing.
    f->click(QStringLiteral("cstx(0)"));
    f->click(QStringLiteral("lktx(1)"));
    QCOMPARE(f->label(QStringLiteral("labelsquare"))->text(), QStringLiteral("S=6"));

    // Slot 2 now reads "51". Any slot edit withdraws every result, the title and Focus.
    f->type(2, QStringLiteral("1"));
    QCOMPARE(f->title(), QStringLiteral("Triangle(Triangle)"));
    for (const FieldInfo& info : fieldTable())
        QCOMPARE(f->label(info.name)->text(), info.initialCaption);
    QVERIFY(!f->focus.isEnabled());
    QCOMPARE(core::foreground(f->callfocus), colour(8421504));
    QVERIFY(!f->panel->anyResultShown());

    // A failed figure keeps Focus unavailable; a slot change restores the title.
    f->click(QStringLiteral("Sfrustumofacone"));
    f->type(0, QStringLiteral("5"));
    f->type(1, QStringLiteral("3"));
    f->type(2, QStringLiteral("4"));
    f->calculate.trigger();
    QVERIFY(f->title().startsWith(QLatin1String("Not")));
    QVERIFY(!f->focus.isEnabled());
    f->type(2, QStringLiteral("1"));
    QCOMPARE(f->title(), QStringLiteral("Frustum of a Cone"));
}

void TestGeometryPanel::rightTriangleFillsInMissingSide()
{
    // Kind 1 is the right triangle. With legs 3 and 4, the first calculation only fills in the
    // hypotenuse 5 (H=5 in slot 2) and still reports "Not a Triangle".
    f->selectByUser(family::Triangle, 1, 0);
    f->type(0, QStringLiteral("3"));
    f->type(1, QStringLiteral("4"));
    f->click(QStringLiteral("calc"));
    QCOMPARE(f->title(), QStringLiteral("Not a Triangle"));
    QCOMPARE(f->label(QStringLiteral("labelhypotenuse"))->text(), QStringLiteral("H=5"));
    QCOMPARE(f->slot(2)->text(), QStringLiteral("5"));
    QVERIFY(!f->focus.isEnabled());

    // The second calculation has all three sides: area 6, perimeter 3 + 4 + 5 = 12, and a card can
    // now be built.
    f->click(QStringLiteral("calc"));
    QCOMPARE(f->title(), QStringLiteral("Triangle(RightTriangle)"));
    QCOMPARE(f->label(QStringLiteral("labelsquare"))->text(), QStringLiteral("S=6"));
    QCOMPARE(f->label(QStringLiteral("labelcircumference"))->text(), QStringLiteral("C=12"));
    QCOMPARE(f->label(QStringLiteral("labelhypotenuse"))->text(), QStringLiteral("H=5"));
    QVERIFY(f->focus.isEnabled());

    // The card carries the right-triangle method, the filled-in hypotenuse and the result captions
    // as shown.
    const CardInput card = f->panel->cardInput();
    QCOMPARE(card.selection, (selectionOf(Method::RightTriangleBySides)));
    QCOMPARE(card.slotInputs[2].text, QStringLiteral("5"));
    QCOMPARE(card.captions[size_t(Field::labelsquare)], QStringLiteral("S=6"));
}

void TestGeometryPanel::determinationSwitch()
{
    // The launcher selects the rectangle. Slots 0 and 1 both at 4 make the linked slot 3 read 4,
    // and the figure is determined as a square.
    f->click(QStringLiteral("Squadrilateral"));
    f->type(0, QStringLiteral("4"));
    f->type(1, QStringLiteral("4"));
    QCOMPARE(f->slot(3)->text(), QStringLiteral("4"));
    f->click(QStringLiteral("calc"));
    QCOMPARE(f->label(QStringLiteral("labeldetermine"))->text(), QStringLiteral("Square"));
    // Clicking the determination switches the kind list to the square (entry 2), shows its method
    // list and empties all slots.
    f->click(QStringLiteral("labeldetermine"));
    QCOMPARE(f->get<QComboBox>(QStringLiteral("comboquadrilateral"))->currentIndex(), 2);
    QVERIFY(f->shown(QStringLiteral("combomethodquadrilateralsquare")));
    QVERIFY(!f->shown(QStringLiteral("combomethodquadrilateralrectangle")));
    QCOMPARE(f->title(), QStringLiteral("Quadrilateral(Square)"));
    for (int i = 0; i < 4; ++i)
        QCOMPARE(f->slot(i)->text(), QString());

    // "Determine*" switches nothing.
    f->click(QStringLiteral("Squadrilateral"));
    f->click(QStringLiteral("labeldetermine"));
    QCOMPARE(f->panel->selection(), (selectionOf(Method::RectangleBySides)));
}

void TestGeometryPanel::clearCommand()
{
    // Sides 3, 4 and 9 fail because 3 + 4 < 9. The toggle is set first to show that clearing keeps
    // it.
    f->type(0, QStringLiteral("3"));
    f->type(1, QStringLiteral("4"));
    f->type(2, QStringLiteral("9"));
    f->click(QStringLiteral("cstx(1)"));
    f->click(QStringLiteral("calc"));
    QCOMPARE(f->title(), QStringLiteral("Not a Triangle"));
    f->click(QStringLiteral("cleara"));
    for (int i = 0; i < 4; ++i)
        QCOMPARE(f->slot(i)->text(), QString());
    QCOMPARE(f->title(), QStringLiteral("Triangle(Triangle)"));
    for (const FieldInfo& info : fieldTable())
        QCOMPARE(f->label(info.name)->text(), info.initialCaption);
    QCOMPARE(f->textColour(QStringLiteral("cstx(1)")), colour(16711680)); // flags stay

    f->type(0, QStringLiteral("1"));
    f->clear.trigger();
    QCOMPARE(f->slot(0)->text(), QString());

    // Clear after a completed calculation withdraws Focus, from the picture
    // and from the menu item alike; a failing calculation afterwards (the
    // kind change empties no slot, so nothing else withdraws it) offers no card.
    for (const bool byMenu : {false, true}) {
        f->click(QStringLiteral("Striangle"));
        f->type(0, QStringLiteral("3"));
        f->type(1, QStringLiteral("4"));
        f->type(2, QStringLiteral("5"));
        f->click(QStringLiteral("calc"));
        QVERIFY(f->focus.isEnabled());
        if (byMenu)
            f->clear.trigger();
        else
            f->click(QStringLiteral("cleara"));
        QVERIFY(!f->focus.isEnabled());
        QCOMPARE(core::foreground(f->callfocus), colour(8421504));

        // Kind 1, method 1 of the quadrilaterals, calculated with empty slots, must fail and must
        // not enable Focus.
        f->selectByUser(family::Quadrilateral, 1, 1);
        f->click(QStringLiteral("calc"));
        QVERIFY(f->title().startsWith(QLatin1String("Not")));
        QVERIFY(!f->focus.isEnabled());
        QCOMPARE(core::foreground(f->callfocus), colour(8421504));
    }
}

void TestGeometryPanel::enterCalculates()
{
    f->type(0, QStringLiteral("3"));
    f->type(1, QStringLiteral("4"));
    f->type(2, QStringLiteral("5"));
    // Return in any slot runs the calculation.
    QTest::keyClick(f->slot(1), Qt::Key_Return);
    QCOMPARE(f->label(QStringLiteral("labelsquare"))->text(), QStringLiteral("S=6"));
    QCOMPARE(f->label(QStringLiteral("labelcircumference"))->text(), QStringLiteral("C=12"));

    // The menu shortcuts win over the box's own keys: Ctrl+A calculates
    // instead of selecting, Shift+Del clears instead of cutting.
    f->type(2, QStringLiteral("0"));
    QCOMPARE(f->label(QStringLiteral("labelsquare"))->text(), QStringLiteral("Square*"));
    QTest::keyClick(f->slot(2), Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(f->title(), QStringLiteral("Not a Triangle"));
    QVERIFY(!f->slot(2)->hasSelectedText());
    // Shift+Del runs Clear: every slot is emptied and the title reset.
    QTest::keyClick(f->slot(2), Qt::Key_Delete, Qt::ShiftModifier);
    for (int i = 0; i < 4; ++i)
        QCOMPARE(f->slot(i)->text(), QString());
    QCOMPARE(f->title(), QStringLiteral("Triangle(Triangle)"));
}

void TestGeometryPanel::missingPictureKeepsThePrevious()
{
    // A program folder whose Data folder has only the cuboid picture, in red.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QVERIFY(QDir(folder.path()).mkpath(QStringLiteral("Data/Image/Shape")));
    QImage red(40, 30, QImage::Format_RGB32);
    red.fill(Qt::red);
    // Saved through the .jpg suffix as a JPEG, which is lossy. This is why the check below allows
    // a range of colours instead of exact red.
    QVERIFY(red.save(folder.filePath(QStringLiteral("Data/Image/Shape/Cuboid-Cuboid.jpg"))));
    core::setProgramFolderForTesting(folder.path());

    QLabel* pic = f->label(QStringLiteral("pic"));
    f->click(QStringLiteral("Scuboid"));
    QVERIFY(!pic->pixmap().isNull());
    const QColor shown = pic->pixmap().toImage().pixelColor(20, 15);
    QVERIFY2(shown.red() > 200 && shown.green() < 60, qPrintable(shown.name()));

    f->click(QStringLiteral("Sglobe"));
    // The sphere has no picture in this folder, so the cuboid's pixmap stays on screen unchanged.
    QCOMPARE(pic->pixmap().toImage().pixelColor(20, 15), shown);
    // Everything else of the Sphere is configured.
    QCOMPARE(f->title(), QStringLiteral("Sphere"));
    QVERIFY(f->shown(QStringLiteral("comboglobe")));
    QVERIFY(f->shown(QStringLiteral("labelvolume")));
}

// Generates main(), which creates the application object and runs every private slot of the test
// class in order.
QTEST_MAIN(TestGeometryPanel)
#include "tst_geometrypanel.moc"

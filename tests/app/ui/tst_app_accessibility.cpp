// What a screen reader sees of every window: each control a user can click or
// reach with the keyboard has a name, and clickable labels are buttons.
#include "app/mainwindow.h"
#include "app/toolwindows.h"
#include "core/ui/clicklabel.h"
#include "support_windows.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QApplication>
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
    static const QAccessible::Role roles[] = {
        QAccessible::Button,       QAccessible::CheckBox,   QAccessible::RadioButton,   QAccessible::ComboBox,
        QAccessible::EditableText, QAccessible::Slider,     QAccessible::SpinBox,       QAccessible::PageTab,
        QAccessible::MenuItem,     QAccessible::ButtonMenu, QAccessible::ButtonDropDown};
    return std::find(std::begin(roles), std::end(roles), role) != std::end(roles);
}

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
    if (!node || node->state().invisible)
        return;
    const bool focusable = node->state().focusable && !node->state().disabled;
    if ((actedOn(node->role()) || focusable) && node->text(QAccessible::Name).trimmed().isEmpty())
        found << window + QStringLiteral(": ") + describe(node);
    for (int i = 0; i < node->childCount(); ++i)
        unnamed(node->child(i), window, found);
}

QStringList unnamedInVisibleWindows()
{
    QStringList found;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible() || qobject_cast<QMenu*>(window))
            continue;
        unnamed(QAccessible::queryAccessibleInterface(window), window->objectName(), found);
    }
    return found;
}

void typeInto(QWidget* window, const QString& name, const QString& text)
{
    auto* box = window->findChild<QLineEdit*>(name);
    QVERIFY2(box, qPrintable(name));
    QTest::mouseClick(box, Qt::LeftButton);
    QTest::keyClicks(box, text);
}

} // namespace

class AppAccessibilityTest : public QObject {
    Q_OBJECT
private slots:
    void init() { QApplication::setQuitOnLastWindowClosed(false); }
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
        for (const char* launcher :
             {"SGregularpolygon", "SGfunctiongraph", "calltextboard", "callcalculator", "callpalette"})
            QTest::mouseClick(main.findChild<QWidget*>(launcher), Qt::LeftButton);
        main.actions().options->trigger();
        QTRY_VERIFY(topLevel("frmOptions"));
        QStringList found = unnamedInVisibleWindows();

        // A result for the card.
        typeInto(&main, "Text(0)", "3");
        typeInto(&main, "Text(1)", "4");
        typeInto(&main, "Text(2)", "5");
        QTest::keyClick(main.findChild<QLineEdit*>("Text(2)"), Qt::Key_Return);
        for (QAction* opener : {main.actions().focus, main.actions().formulafor, main.actions().about}) {
            opener->trigger();
            QWidget* shown = QApplication::activeModalWidget();
            QVERIFY(shown);
            found << unnamedInVisibleWindows().filter(shown->objectName() + QStringLiteral(":"));
            shown->close();
            QTRY_VERIFY(!QApplication::activeModalWidget());
        }

        QWidget* editor = topLevel("mdifrmtextboard");
        QVERIFY(editor);
        auto* search = editor->findChild<QAbstractButton*>("search");
        QVERIFY(search);
        QTest::mouseClick(search, Qt::LeftButton);
        QTRY_VERIFY(topLevel("frmsearch"));
        editor->findChild<QAction*>("font")->trigger();
        QTRY_VERIFY(topLevel("frmlanguage"));
        found << unnamedInVisibleWindows();
        found.removeDuplicates();
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
    }

    // Label-buttons are announced as buttons under their caption and can be
    // pressed through the screen reader.
    void clickLabelsAreButtonsThatPress()
    {
        ToolWindows tools;
        MainWindow main(tools);
        main.load();
        main.show();
        const auto labels = main.findChildren<core::ClickLabel*>();
        QVERIFY(!labels.isEmpty());
        for (core::ClickLabel* label : labels) {
            QAccessibleInterface* node = QAccessible::queryAccessibleInterface(label);
            QVERIFY(node);
            QCOMPARE(node->role(), QAccessible::Button);
        }
        QAccessibleInterface* launcher =
            QAccessible::queryAccessibleInterface(main.findChild<core::ClickLabel*>("SGregularpolygon"));
        QCOMPARE(launcher->text(QAccessible::Name), QStringLiteral("Regular Polygon"));
        launcher->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QTRY_VERIFY(topLevel("frmRPC"));
    }
};

QTEST_MAIN(AppAccessibilityTest)
#include "tst_app_accessibility.moc"

// frmCalculator driven by real mouse, keyboard and menu events.
#include "calculator/ui/calculatorwindow.h"
#include "core/logic/colornumber.h"
#include "core/logic/twips.h"
#include "core/ui/colors.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <limits>

using calculator::CalculatorWindow;

class CalculatorWindowTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void lookOfTheWindow();
    void displayTextCanBeTakenAway();
    void keyGrid_data();
    void keyGrid();
    void clicksPressKeys();
    void keyboardPressesKeys_data();
    void keyboardPressesKeys();
    void keyboardClicksTheButton();
    void menus();
    void copyAndPasteThroughTheClipboard();
    void clearShortcut();
    void angleUnitReadAtEveryPress();
    void optionsRequested();
    void closingSignalsAndDeletes();

private:
    // These helpers find widgets and actions by their object names and read the text of the two
    // displays.
    QPushButton* key(const QString& name) { return window_->findChild<QPushButton*>(name); }
    QString display() { return window_->findChild<QLineEdit*>(QStringLiteral("tt"))->text(); }
    QString processLine() { return window_->findChild<QLineEdit*>(QStringLiteral("processdisplay"))->text(); }
    QAction* action(const char* name) { return window_->findChild<QAction*>(QString::fromUtf8(name)); }
    // Each named key gets a real mouse click; a missing name fails with that name in the message.
    void click(const QStringList& names)
    {
        for (const QString& name : names) {
            QPushButton* button = key(name);
            QVERIFY2(button, qPrintable(name));
            QTest::mouseClick(button, Qt::LeftButton);
        }
    }

    // The window keeps a reference to these settings, so the angle test's changes after
    // construction reach it.
    options::Settings settings_;
    QPointer<CalculatorWindow> window_;
};

void CalculatorWindowTest::init()
{
    settings_ = {};
    window_ = new CalculatorWindow(settings_);
    window_->show();
    // Keyboard tests send keys through the window handle, which needs the window active first.
    QVERIFY(QTest::qWaitForWindowActive(window_));
}

void CalculatorWindowTest::cleanup()
{
    delete window_;
    // The clipboard is shared by the whole process and is emptied so no text carries into the next
    // test.
    QGuiApplication::clipboard()->clear();
}

void CalculatorWindowTest::lookOfTheWindow()
{
    QCOMPARE(window_->objectName(), QStringLiteral("frmCalculator"));
    QCOMPARE(window_->windowTitle(), QStringLiteral("Calculator"));
    // The window offers no maximise button, and equal minimum and maximum sizes fix its size.
    QVERIFY(!(window_->windowFlags() & Qt::WindowMaximizeButtonHint));
    // The sizes are in twips, turned into pixels by core::twips.
    QCOMPARE(window_->centralWidget()->size(), QSize(core::twips(4350), core::twips(2610)));
    QCOMPARE(window_->minimumSize(), window_->maximumSize());
    QCOMPARE(core::background(window_->centralWidget()), QColor(Qt::white));

    auto* tt = window_->findChild<QLineEdit*>(QStringLiteral("tt"));
    QVERIFY(tt->isReadOnly());
    QCOMPARE(tt->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    QCOMPARE(tt->font().family(), QStringLiteral("Segoe UI Semibold"));
    QCOMPARE(tt->font().pointSize(), 15);
    QVERIFY(tt->font().bold());
    QCOMPARE(tt->text(), QString());
    // A number typed digit by digit is never cut short on the display.
    QCOMPARE(tt->maxLength(), std::numeric_limits<int>::max());

    auto* process = window_->findChild<QLineEdit*>(QStringLiteral("processdisplay"));
    QVERIFY(process->isReadOnly());
    QCOMPARE(process->font().family(), QStringLiteral("Verdana"));
    QCOMPARE(process->font().pointSize(), 9);
    // The process line sits below the keys, at 2600 twips from the top.
    QCOMPARE(process->geometry(),
             QRect(core::twips(120), core::twips(2600), core::twips(4155), core::twips(270)));
    QVERIFY(!tt->accessibleName().isEmpty());
    QVERIFY(!process->accessibleName().isEmpty());
}

void CalculatorWindowTest::displayTextCanBeTakenAway()
{
    // Keys 1, point and 5 put 1.5 on the display.
    click({"key1", "keypoint", "key5"});
    auto* tt = window_->findChild<QLineEdit*>(QStringLiteral("tt"));
    // A double click on the number selects it, ready to be dragged.
    QTest::mouseDClick(tt, Qt::LeftButton, {}, tt->rect().center() + QPoint(tt->width() / 3, 0));
    QCOMPARE(tt->selectedText(), QStringLiteral("1.5"));
    // The selection is dragged out as text; nothing is dropped in.
    QVERIFY(tt->dragEnabled());
    QVERIFY(!tt->acceptDrops());
    QCOMPARE(display(), QStringLiteral("1.5"));
}

void CalculatorWindowTest::keyGrid_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    // The places are in twips and are turned into pixels in keyGrid before comparing.
    QTest::addColumn<QRect>("place"); // twips
    QTest::addColumn<qint32>("colour");
    QTest::addColumn<int>("points");

    // Function keys and operator keys have two different shades; digits and the right-hand column
    // are white.
    const qint32 function = core::colourNumber(192, 204, 255);
    const qint32 operation = core::colourNumber(192, 192, 255);
    const qint32 white = core::colours::white;
    // clang-format off
    QTest::newRow("x^2") << "d2" << "x^2" << QRect(120, 600, 500, 423) << function << 9;
    QTest::newRow("Sin") << "cmdsin" << "Sin" << QRect(720, 600, 500, 423) << function << 9;
    QTest::newRow("7") << "key7" << "7" << QRect(1320, 600, 500, 423) << white << 9;
    QTest::newRow("+") << "keyplus" << "+" << QRect(3000, 600, 500, 423) << operation << 9;
    QTest::newRow("CE") << "Clear" << "CE" << QRect(3600, 600, 615, 423) << white << 9;
    QTest::newRow("Cos") << "cmdcos" << "Cos" << QRect(720, 1080, 500, 423) << function << 9;
    QTest::newRow("5") << "key5" << "5" << QRect(1860, 1080, 500, 423) << white << 9;
    // The Back space caption is longer than the others and uses 6 points instead of 9.
    QTest::newRow("Back space") << "Copy" << "Back space" << QRect(3600, 1080, 615, 423) << white << 6;
    QTest::newRow("Sqr") << "cmdsqr" << "Sqr" << QRect(120, 1560, 500, 423) << function << 9;
    QTest::newRow("*") << "keytimes" << "*" << QRect(3000, 1560, 500, 423) << operation << 9;
    // The = key spans two rows: the rows start 480 twips apart, so 480 + 423 = 903.
    QTest::newRow("=") << "Result" << "=" << QRect(3600, 1560, 615, 903) << white << 9;
    QTest::newRow("1/x") << "dx" << "1/x" << QRect(120, 2040, 500, 423) << function << 9;
    QTest::newRow("n!") << "cmdt" << "n!" << QRect(720, 2040, 500, 423) << function << 9;
    QTest::newRow("+/-") << "cmdsv" << "+/-" << QRect(1860, 2040, 500, 423) << white << 9;
    QTest::newRow(".") << "keypoint" << "." << QRect(2400, 2040, 500, 423) << white << 9;
    QTest::newRow("/") << "keydivide" << "/" << QRect(3000, 2040, 500, 423) << operation << 9;
    // clang-format on
}

void CalculatorWindowTest::keyGrid()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QRect, place);
    QFETCH(qint32, colour);
    QFETCH(int, points);

    QPushButton* button = key(name);
    QVERIFY(button);
    QCOMPARE(button->text(), caption);
    // Each side of the expected place is converted on its own, the same way the window places its
    // keys.
    QCOMPARE(button->geometry(), QRect(core::twips(place.x()), core::twips(place.y()),
                                       core::twips(place.width()), core::twips(place.height())));
    // The colour numbers are turned into a QColor before comparing with the painted background.
    QCOMPARE(core::background(button), core::toColor(colour));
    QCOMPARE(button->font().family(), QStringLiteral("Segoe UI Semibold"));
    QCOMPARE(button->font().pointSize(), points);
    QVERIFY(button->font().bold());
    QVERIFY(button->isFlat());
    QVERIFY(!button->accessibleName().isEmpty());
}

void CalculatorWindowTest::clicksPressKeys()
{
    // School mode is off here, so the 27 buttons are the pocket keys together with the window's
    // other buttons.
    const QList<QPushButton*> buttons = window_->findChildren<QPushButton*>();
    QCOMPARE(buttons.size(), 27);
    // Object names stay unique: "Copy" is the Back space key, not a menu item.
    QStringList names;
    // Names starting with qt_ belong to Qt's own internal objects and are left out of the
    // uniqueness check.
    for (const QObject* child : window_->findChildren<QObject*>())
        if (!child->objectName().isEmpty() && !child->objectName().startsWith(QStringLiteral("qt_")))
            names << child->objectName();
    QCOMPARE(QSet<QString>(names.begin(), names.end()).size(), names.size());
    QCOMPARE(key(QStringLiteral("Copy"))->text(), QStringLiteral("Back space"));

    click({"key2", "keyplus", "key3", "Result"});
    QCOMPARE(display(), QStringLiteral("5"));
    QCOMPARE(processLine(), QStringLiteral("2+3=5"));
    // A digit pressed right after = is added to the shown 5, giving 51, and the process line is
    // cleared.
    click({"key1"});
    QCOMPARE(display(), QStringLiteral("51"));
    QCOMPARE(processLine(), QString());

    // +/- changes the sign of 3, and the process line brackets the negative operand.
    click({"Clear", "key2", "keyminus", "key3", "cmdsv", "Result"});
    QCOMPARE(display(), QStringLiteral("5"));
    QCOMPARE(processLine(), QStringLiteral("2-(-3)=5"));

    // The Back space key takes off the last digit, and the engine's first operand follows the
    // display.
    click({"Clear", "key1", "key2", "key3", "Copy"});
    QCOMPARE(display(), QStringLiteral("12"));
    QCOMPARE(window_->engine().firstoperand(), QStringLiteral("12"));

    // 5! = 120, squared 14400, and 1/14400 ≈ 6.94444444444444E-05, written with an exponent.
    click({"Clear", "key5", "cmdt", "d2", "dx"});
    QCOMPARE(display(), QStringLiteral("6.94444444444444E-05"));
    // √9 = 3, cubed 27, then division by 0 gives Error on both lines.
    click({"Clear", "key9", "cmdsqr", "d3", "keydivide", "key0", "Result"});
    QCOMPARE(display(), QStringLiteral("Error"));
    QCOMPARE(processLine(), QStringLiteral("27/0=Error"));
    // After Error the point begins a new number, .5, and .5*4 = 2.
    click({"keypoint", "key5", "keytimes", "key4", "Result"});
    QCOMPARE(display(), QStringLiteral("2"));
    QCOMPARE(processLine(), QStringLiteral(".5*4=2"));
}

void CalculatorWindowTest::keyboardPressesKeys_data()
{
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QList<int>>("modifiers");
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("processLine");

    // The modifiers are kept as ints so they can sit in a QList column next to the keys.
    const int none = Qt::NoModifier;
    const int pad = Qt::KeypadModifier;
    const int shift = Qt::ShiftModifier;
    // clang-format off
    QTest::newRow("main block, Return")
        << QList<int>{Qt::Key_1, Qt::Key_2, Qt::Key_Plus, Qt::Key_3, Qt::Key_Period, Qt::Key_5, Qt::Key_Return}
        << QList<int>{none, none, shift, none, none, none, none} << "15.5" << "12+3.5=15.5";
    QTest::newRow("number pad, Enter")
        << QList<int>{Qt::Key_7, Qt::Key_Asterisk, Qt::Key_6, Qt::Key_Minus, Qt::Key_2, Qt::Key_Slash, Qt::Key_4, Qt::Key_Enter}
        << QList<int>{pad, pad, pad, pad, pad, pad, pad, pad} << "10" << "40/4=10";
    QTest::newRow("equals key, shifted asterisk")
        << QList<int>{Qt::Key_8, Qt::Key_Asterisk, Qt::Key_9, Qt::Key_Equal}
        << QList<int>{none, shift, none, none} << "72" << "8*9=72";
    // On the number pad a comma acts as the decimal point.
    QTest::newRow("number pad comma is the point")
        << QList<int>{Qt::Key_0, Qt::Key_Comma, Qt::Key_5, Qt::Key_Plus, Qt::Key_1, Qt::Key_Enter}
        << QList<int>{pad, pad, pad, pad, pad, pad} << "1.5" << "0.5+1=1.5";
    // On the main block a comma is ignored, so 4 and 5 join into 45.
    QTest::newRow("main block comma is no point")
        << QList<int>{Qt::Key_4, Qt::Key_Comma, Qt::Key_5}
        << QList<int>{none, none, none} << "45" << "";
    QTest::newRow("Backspace is Back space")
        << QList<int>{Qt::Key_4, Qt::Key_5, Qt::Key_Backspace}
        << QList<int>{none, none, none} << "4" << "";
    QTest::newRow("Escape is CE")
        << QList<int>{Qt::Key_4, Qt::Key_Plus, Qt::Key_5, Qt::Key_Return, Qt::Key_Escape}
        << QList<int>{none, none, none, none, none} << "" << "";
    // A digit typed with Ctrl held presses no key, so only the 4 arrives.
    QTest::newRow("Ctrl with a digit presses nothing")
        << QList<int>{Qt::Key_4, Qt::Key_5}
        << QList<int>{none, int(Qt::ControlModifier)} << "4" << "";
    // clang-format on
}

void CalculatorWindowTest::keyboardPressesKeys()
{
    QFETCH(QList<int>, keys);
    QFETCH(QList<int>, modifiers);
    QFETCH(QString, display);
    QFETCH(QString, processLine);

    // Through the window system, as a user's typing arrives.
    for (qsizetype i = 0; i < keys.size(); ++i)
        QTest::keyClick(window_->windowHandle(), Qt::Key(keys[i]), Qt::KeyboardModifiers(modifiers[i]));
    QCOMPARE(this->display(), display);
    QCOMPARE(this->processLine(), processLine);
}

void CalculatorWindowTest::keyboardClicksTheButton()
{
    // Keypad Enter, Return and = must each click the = button itself, not only evaluate.
    QSignalSpy clicked(key(QStringLiteral("Result")), &QPushButton::clicked);
    QTest::keyClick(window_->windowHandle(), Qt::Key_Enter, Qt::KeypadModifier);
    QTest::keyClick(window_->windowHandle(), Qt::Key_Return);
    QTest::keyClick(window_->windowHandle(), Qt::Key_Equal);
    QCOMPARE(clicked.count(), 3);
    // Three presses of = with nothing entered are expected to end in Error.
    QCOMPARE(display(), QStringLiteral("Error"));
}

void CalculatorWindowTest::menus()
{
    const QList<QAction*> menus = window_->menuBar()->actions();
    QCOMPARE(menus.size(), 2);
    QCOMPARE(menus[0]->text(), QStringLiteral("Edit(&E)"));
    QCOMPARE(menus[1]->text(), QStringLiteral("Tools(&T)"));

    // Each expected menu item is given by object name, caption with its mnemonic, and shortcut;
    // the separator has neither caption nor shortcut.
    struct Item {
        const char* name;
        QString caption;
        QKeySequence shortcut;
    };
    const QList<Item> edit = {{"menucopy", "Copy(&C)", QKeySequence(Qt::CTRL | Qt::Key_C)},
                              {"menupaste", "Paste(&P)", QKeySequence(Qt::CTRL | Qt::Key_P)},
                              {"menuline1", "", QKeySequence()},
                              {"menuclear", "Clear(&L)", QKeySequence(Qt::SHIFT | Qt::Key_Delete)}};
    const QList<QAction*> editItems = menus[0]->menu()->actions();
    QCOMPARE(editItems.size(), edit.size());
    for (qsizetype i = 0; i < edit.size(); ++i) {
        QCOMPARE(editItems[i]->objectName(), QString::fromUtf8(edit[i].name));
        QCOMPARE(editItems[i]->text(), edit[i].caption);
        QCOMPARE(editItems[i]->shortcut(), edit[i].shortcut);
    }
    QVERIFY(editItems[2]->isSeparator());

    const QList<QAction*> toolItems = menus[1]->menu()->actions();
    QCOMPARE(toolItems.size(), 1);
    QCOMPARE(toolItems[0]->objectName(), QStringLiteral("menuoptions"));
    QCOMPARE(toolItems[0]->text(), QStringLiteral("Options(&O)"));
    QCOMPARE(toolItems[0]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_O));
}

void CalculatorWindowTest::copyAndPasteThroughTheClipboard()
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    // 5, point and +/- give -5., copied as the display shows it, point and all.
    click({"key5", "keypoint", "cmdsv"});
    QTest::keyClick(window_->windowHandle(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(clipboard->text(), QStringLiteral("-5."));
    QCOMPARE(display(), QStringLiteral("-5."));

    // Paste after an operator fills the second operand.
    click({"keyplus"});
    // Only the number at the start of the text is taken, so 3.5 kg pastes 3.5 as the second
    // operand.
    clipboard->setText(QStringLiteral("3.5 kg"));
    QTest::keyClick(window_->windowHandle(), Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(display(), QStringLiteral("3.5"));
    click({"Result"});
    // -5+3.5 = -1.5.
    QCOMPARE(display(), QStringLiteral("-1.5"));
    QCOMPARE(processLine(), QStringLiteral("-5+3.5=-1.5"));

    // Through the menu items themselves; the process line is kept.
    clipboard->setText(QStringLiteral("abc"));
    // Text with no number pastes as 0, and the process line of the last sum stays.
    action("menupaste")->trigger();
    QCOMPARE(display(), QStringLiteral("0"));
    QCOMPARE(processLine(), QStringLiteral("-5+3.5=-1.5"));
    action("menucopy")->trigger();
    QCOMPARE(clipboard->text(), QStringLiteral("0"));
}

void CalculatorWindowTest::clearShortcut()
{
    click({"key4", "keyplus", "key5", "Result"});
    // Shift+Delete clears the display, the process line and the engine's first operand.
    QTest::keyClick(window_->windowHandle(), Qt::Key_Delete, Qt::ShiftModifier);
    QCOMPARE(display(), QString());
    QCOMPARE(processLine(), QString());
    QCOMPARE(window_->engine().firstoperand(), QString());
    click({"key7"});
    action("menuclear")->trigger();
    QCOMPARE(display(), QString());
}

void CalculatorWindowTest::angleUnitReadAtEveryPress()
{
    // sin 100° ≈ 0.984807753012208, in degrees by default.
    click({"key1", "key0", "key0", "cmdsin"});
    QCOMPARE(display(), QStringLiteral("0.984807753012208")); // degrees
    // The unit is changed after the window was built, and the next press reads it: 100 grads is a
    // right angle, so sin gives 1.
    settings_.calculator_trigonometricfunctions = options::AngleUnit::Gradient;
    click({"Clear", "key1", "key0", "key0", "cmdsin"});
    QCOMPARE(display(), QStringLiteral("1"));
    // In radians cos 0 = 1 and tan 1 ≈ 1.5574077246549.
    settings_.calculator_trigonometricfunctions = options::AngleUnit::Radian;
    click({"Clear", "key0", "cmdcos"});
    QCOMPARE(display(), QStringLiteral("1"));
    click({"Clear", "key1", "cmdtan"});
    QCOMPARE(display(), QStringLiteral("1.5574077246549"));
}

void CalculatorWindowTest::optionsRequested()
{
    QSignalSpy requested(window_.data(), &CalculatorWindow::optionsRequested);
    // Both Ctrl+O and the menu item emit optionsRequested, counted by the spy.
    QTest::keyClick(window_->windowHandle(), Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(requested.count(), 1);
    action("menuoptions")->trigger();
    QCOMPARE(requested.count(), 2);
}

void CalculatorWindowTest::closingSignalsAndDeletes()
{
    QSignalSpy closed(window_.data(), &CalculatorWindow::closed);
    // closed is emitted once at once; the window is deleted afterwards, so QTRY_VERIFY waits for
    // the pointer to turn null.
    window_->close();
    QCOMPARE(closed.count(), 1);
    QTRY_VERIFY(window_.isNull());
}

QTEST_MAIN(CalculatorWindowTest)
#include "tst_calculator_window.moc"

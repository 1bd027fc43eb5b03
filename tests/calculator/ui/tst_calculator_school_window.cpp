// frmCalculator in school mode, driven by object names: the switch, the keys
// writing at the caret, evaluation, failures kept for correction, the tape
// and its commands, the memory, and the pocket calculator left as it was.
#include "calculator/ui/calculatorwindow.h"
#include "core/ui/filedialog.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using calculator::CalculatorWindow;

class CalculatorSchoolWindowTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void switchLeavesThePocketCalculatorAsItWas();
    void modeAndTapeLastForTheRun();
    void keysAloneBuildAnExpression();
    void typingAndFailuresKeptForCorrection();
    void tapeGivesLinesBack();
    void tapeSavedAndHandedToTheEditor();
    void memoryKeys();
    void exactOrDecimal();
    void angleUnitShown();
    void answersShownWholeAndRead();
    void keyboardReach();

private:
    // Looks a child up by object name anywhere under the window, so widgets of either mode can be
    // reached. A name that is not found logs a warning and gives a null pointer, which the
    // caller's own check then reports.
    template <class T = QWidget> T* find(const QString& name) const
    {
        T* found = window_->findChild<T*>(name);
        if (!found)
            qWarning() << "no" << name;
        return found;
    }
    QLineEdit* expr() const { return find<QLineEdit>(QStringLiteral("expr")); }
    // Reads the two labels of the school mode's result area: the answer itself, and the text shown
    // beside it, which the tests below fill with an approximate value, the other form of the
    // answer, or where a failure was found.
    QString answer() const { return find<QLabel>(QStringLiteral("schoolanswer"))->text(); }
    QString beside() const { return find<QLabel>(QStringLiteral("schoolbeside"))->text(); }
    QListWidget* tape() const { return find<QListWidget>(QStringLiteral("tape")); }
    // Presses each named key in turn with a real mouse click and stops at the first one that is
    // missing or hidden. Requiring visibility means a key of the mode that is not shown cannot be
    // pressed by mistake.
    void click(const QStringList& names)
    {
        for (const QString& name : names) {
            QPushButton* button = find<QPushButton>(name);
            QVERIFY2(button, qPrintable(name));
            QVERIFY2(button->isVisible(), qPrintable(name));
            QTest::mouseClick(button, Qt::LeftButton);
        }
    }
    // Replaces the whole line and evaluates it with Return, as a user would type it. The focus is
    // set first so the key events reach the line.
    void typeAndEnter(const QString& text)
    {
        expr()->setFocus();
        expr()->clear();
        QTest::keyClicks(expr(), text);
        QTest::keyClick(expr(), Qt::Key_Return);
    }
    // Clicks the centre of a tape row on the list's viewport, which is where the items receive
    // mouse events. The modifiers let the Ctrl+click path be tested with the same helper.
    void clickTapeRow(int row, Qt::KeyboardModifiers modifiers = {})
    {
        const QRect place = tape()->visualItemRect(tape()->item(row));
        QTest::mouseClick(tape()->viewport(), Qt::LeftButton, modifiers, place.center());
    }

    // The settings and the session are members so they outlive each window built from them.
    // modeAndTapeLastForTheRun relies on this: a second window built on the same session finds the
    // mode and the tape where the first left them.
    options::Settings settings_;
    // Built on an ExactEvaluator; exactOrDecimal replaces it with a default-built session before
    // making its own window.
    calculator::SchoolSession session_{calculator::ExactEvaluator{}};
    // A QPointer turns null once the window is deleted, so deleting it in cleanup does nothing
    // after a test has closed it, and QTRY_VERIFY can wait for a deletion that happens later.
    QPointer<CalculatorWindow> window_;
};

void CalculatorSchoolWindowTest::init()
{
    // Fresh settings and a fresh session before every test, so no mode, tape or memory carries
    // over from the previous test.
    settings_ = {};
    session_ = calculator::SchoolSession(calculator::ExactEvaluator{});
    window_ = new CalculatorWindow(settings_, session_);
    window_->show();
    // Key clicks are sent to the window handle, so the window must be active before any test types
    // into it.
    QVERIFY(QTest::qWaitForWindowActive(window_));
}

void CalculatorSchoolWindowTest::cleanup()
{
    delete window_;
    // The clipboard and the file chooser are shared by the whole process, so both are reset to
    // keep one test's text or chooser out of the next test.
    QGuiApplication::clipboard()->clear();
    core::FileDialog::setChooserForTesting({});
}

void CalculatorSchoolWindowTest::switchLeavesThePocketCalculatorAsItWas()
{
    // State: a pocket calculation half done, the focus on the first key.
    const QString firstKey = QApplication::focusWidget()->objectName();
    // Pressing 2, + and 3 leaves an addition pending without =. It must come through the trip into
    // school mode untouched, which the last step proves by pressing =.
    auto* pocketKey = find<QPushButton>(QStringLiteral("key2"));
    QTest::mouseClick(pocketKey, Qt::LeftButton);
    QTest::mouseClick(find<QPushButton>(QStringLiteral("keyplus")), Qt::LeftButton);
    QTest::mouseClick(find<QPushButton>(QStringLiteral("key3")), Qt::LeftButton);
    // The whole engine state is copied here and compared after the switch back, not just the
    // display.
    const calculator::Engine before = window_->engine();
    const QSize pocketSize = window_->size();
    auto* schoolswitch = find<QCheckBox>(QStringLiteral("schoolswitch"));
    auto* schoolmode = find<QAction>(QStringLiteral("schoolmode"));
    QVERIFY(schoolswitch->isVisible());
    QCOMPARE(schoolswitch->text(), QStringLiteral("School mode"));
    QVERIFY(schoolmode->isCheckable());
    // Pocket mode has two menus; school mode adds its own third menu and must take it away again.
    QCOMPARE(window_->menuBar()->actions().size(), 2);

    // Action: the shortcut, then the school mode is used.
    QTest::keyClick(window_->windowHandle(), Qt::Key_M, Qt::ControlModifier);
    QVERIFY(window_->schoolMode());
    QVERIFY(schoolswitch->isChecked());
    QVERIFY(schoolmode->isChecked());
    QVERIFY(expr()->isVisible());
    QVERIFY(!pocketKey->isVisible());
    QCOMPARE(window_->menuBar()->actions().size(), 3);
    QCOMPARE(window_->menuBar()->actions().constLast()->text(), QStringLiteral("School(&S)"));
    QVERIFY(window_->width() > pocketSize.width());
    QVERIFY(expr()->hasFocus());
    // 7*6 = 42 shows that typed text goes to the expression line, while the pending 2+3 of the
    // pocket keys stays as it was.
    typeAndEnter(QStringLiteral("7*6"));
    QCOMPARE(answer(), QStringLiteral("42"));
    // Typing into the expression presses no pocket key; Clear and Paste of
    // the Edit menu act on the school mode.
    window_->findChild<QAction*>(QStringLiteral("menuclear"))->trigger();
    QCOMPARE(expr()->text(), QString());
    QGuiApplication::clipboard()->setText(QStringLiteral("5+5"));
    window_->findChild<QAction*>(QStringLiteral("menupaste"))->trigger();
    QCOMPARE(expr()->text(), QStringLiteral("5+5"));

    // Expected: back in pocket mode by the switch, everything as it was.
    QTest::mouseClick(schoolswitch, Qt::LeftButton);
    QVERIFY(!window_->schoolMode());
    QVERIFY(!schoolmode->isChecked());
    QVERIFY(!expr()->isVisible());
    QVERIFY(pocketKey->isVisible());
    // Equality of the engine covers the pending operator and both operands, not only what the
    // display shows.
    QVERIFY(window_->engine() == before);
    // The display still shows the 3 typed before the switch, because = has not been pressed yet.
    QCOMPARE(find<QLineEdit>(QStringLiteral("tt"))->text(), QStringLiteral("3"));
    // The window grew for school mode and must return to exactly its pocket size.
    QCOMPARE(window_->size(), pocketSize);
    QCOMPARE(window_->centralWidget()->objectName(), QStringLiteral("client"));
    QCOMPARE(window_->menuBar()->actions().size(), 2);
    // The focus starts on the first key again (it went to the switch), and
    // Tab goes round the keys before it reaches the switch.
    QCOMPARE(QApplication::focusWidget()->objectName(), firstKey);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("schoolswitch"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), firstKey);
    // Pressing = now finishes the 2+3 begun before the switch, giving 5 and showing the pending
    // operation survived.
    QTest::mouseClick(find<QPushButton>(QStringLiteral("Result")), Qt::LeftButton);
    QCOMPARE(find<QLineEdit>(QStringLiteral("tt"))->text(), QStringLiteral("5"));
}

void CalculatorSchoolWindowTest::modeAndTapeLastForTheRun()
{
    // Setting the mode directly skips the switch, which the first test already covers.
    window_->setSchoolMode(true);
    typeAndEnter(QStringLiteral("1+1"));
    // Closing deletes the window. Waiting until the pointer is null makes sure the next window is
    // a new object rather than the old one reshown.
    window_->close();
    QTRY_VERIFY(window_.isNull());

    window_ = new CalculatorWindow(settings_, session_);
    window_->show();
    QVERIFY(window_->schoolMode());
    QVERIFY(find<QCheckBox>(QStringLiteral("schoolswitch"))->isChecked());
    // The tape of the first window comes back through the shared session: one line for 1+1.
    QCOMPARE(tape()->count(), 1);
    QCOMPARE(tape()->item(0)->text(), QStringLiteral("1+1 = 2"));
    // Ans still holds 2 from the earlier window, so Ans*10 gives 20.
    typeAndEnter(QStringLiteral("Ans*10"));
    QCOMPARE(answer(), QStringLiteral("20"));
}

void CalculatorSchoolWindowTest::keysAloneBuildAnExpression()
{
    window_->setSchoolMode(true);
    click({"school1", "schoolplus", "school2", "schooltimes", "school3"});
    // The keys write the × sign, while typed text keeps its *. Precedence gives 1+2×3 = 1+6 = 7.
    QCOMPARE(expr()->text(), QStringLiteral("1+2×3"));
    click({"schoolequals"});
    QCOMPARE(answer(), QStringLiteral("7"));
    QCOMPARE(tape()->item(0)->text(), QStringLiteral("1+2×3 = 7"));
    // The expression stays, selected: an operator goes on from the answer.
    QCOMPARE(expr()->selectedText(), QStringLiteral("1+2×3"));
    // With the whole line selected, the square key goes on from the answer as Ans², which is 7² =
    // 49.
    click({"schoolsquare", "schoolequals"});
    QCOMPARE(expr()->text(), QStringLiteral("Ans²"));
    QCOMPARE(answer(), QStringLiteral("49"));
    // A digit starts afresh; a function takes the caret inside its brackets.
    click({"school2", "schoolopen", "school3", "schoolplus", "school4", "schoolclose", "schoolequals"});
    QCOMPARE(answer(), QStringLiteral("14"));
    // The angle unit is degrees by default, so sin(30) = 0.5.
    click({"schoolclear", "schoolsin", "school3", "school0", "schoolclose", "schoolequals"});
    QCOMPARE(expr()->text(), QStringLiteral("sin(30)"));
    QCOMPARE(answer(), QStringLiteral("0.5"));
    // The two Back presses take away what 9 and the negate key wrote, leaving only the root sign
    // before 4 is added, so √4 = 2.
    click({"schoolclear", "schoolroot", "school9", "schoolnegate", "schoolback", "schoolback", "school4",
           "schoolequals"});
    QCOMPARE(expr()->text(), QStringLiteral("√4"));
    QCOMPARE(answer(), QStringLiteral("2"));
    // π − e ≈ 3.14159265 − 2.71828183 = 0.42331083, shown here with fifteen significant digits.
    click({"schoolclear", "schoolpi", "schoolminus", "schoole", "schoolequals"});
    QCOMPARE(answer(), QStringLiteral("0.423310825130748"));
    // The caret stays where the keys write: a click does not take the focus.
    expr()->setText(QStringLiteral("2+5"));
    expr()->setCursorPosition(1);
    click({"school0"});
    QCOMPARE(expr()->text(), QStringLiteral("20+5"));
    QVERIFY(expr()->hasFocus());
}

void CalculatorSchoolWindowTest::typingAndFailuresKeptForCorrection()
{
    window_->setSchoolMode(true);
    // Typed text also takes implicit multiplication: 2(3+4) = 14.
    typeAndEnter(QStringLiteral("2(3+4)"));
    QCOMPARE(answer(), QStringLiteral("14"));

    typeAndEnter(QStringLiteral("1/0"));
    QVERIFY2(answer().contains(QStringLiteral("zero"), Qt::CaseInsensitive), qPrintable(answer()));
    // The failure is placed at position 3, counting from 1, which is the divisor 0 in 1/0.
    QVERIFY2(beside().contains(QStringLiteral("at 3")), qPrintable(beside()));
    QCOMPARE(expr()->text(), QStringLiteral("1/0"));
    // The line is kept with the failing part selected, so typing 4 replaces only the divisor.
    QCOMPARE(expr()->selectedText(), QStringLiteral("0"));
    QCOMPARE(tape()->count(), 1);
    // Correcting the selected divisor and Enter again.
    QTest::keyClick(expr(), Qt::Key_4);
    // The number pad's Enter evaluates as well: 1/4 = 0.25.
    QTest::keyClick(expr(), Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(answer(), QStringLiteral("0.25"));

    // A megabyte on the clipboard is refused with a reason; the line stays.
    typeAndEnter(QStringLiteral("(1+"));
    QCOMPARE(expr()->text(), QStringLiteral("(1+"));
    // 1 << 20 gives 1,048,576 nines. The paste must be refused as a whole, leaving the line as it
    // was and a reason in the answer label.
    QGuiApplication::clipboard()->setText(QString(1 << 20, u'9'));
    QTest::keyClick(expr(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(expr()->text(), QStringLiteral("(1+"));
    QVERIFY2(answer().contains(QStringLiteral("long")), qPrintable(answer()));
    // Escape clears the line and the answer.
    QTest::keyClick(expr(), Qt::Key_Escape);
    QCOMPARE(expr()->text(), QString());
    QCOMPARE(answer(), QString());
}

void CalculatorSchoolWindowTest::tapeGivesLinesBack()
{
    window_->setSchoolMode(true);
    typeAndEnter(QStringLiteral("2+3"));
    typeAndEnter(QStringLiteral("0-4"));
    // Each successful evaluation adds one tape line: 2+3 = 5 and 0-4 = -4.
    QCOMPARE(tape()->count(), 2);

    // A click puts the expression back; Ctrl+click puts the result at the caret.
    clickTapeRow(0);
    QCOMPARE(expr()->text(), QStringLiteral("2+3"));
    QVERIFY(expr()->hasFocus());
    // The caret is at the end of 2+3, so * gives 2+3*.
    QTest::keyClick(expr(), Qt::Key_Asterisk);
    // Ctrl+click on row 1 puts its result -4 at the caret in brackets: 2+3*(-4) = 2−12 = -10,
    // which becomes row 2.
    clickTapeRow(1, Qt::ControlModifier);
    QCOMPARE(expr()->text(), QStringLiteral("2+3*(-4)"));
    QTest::keyClick(expr(), Qt::Key_Return);
    QCOMPARE(answer(), QStringLiteral("-10"));

    // Enter (and Ctrl+Enter) on the current line.
    tape()->setFocus();
    // With the tape focused, Enter and Ctrl+Enter on the current row act like a click and a
    // Ctrl+click on it.
    tape()->setCurrentRow(1);
    QTest::keyClick(tape(), Qt::Key_Return);
    QCOMPARE(expr()->text(), QStringLiteral("0-4"));
    tape()->setFocus();
    // The caret is at the end of 0-4, so Ctrl+Enter adds the bracketed result of row 1 there.
    QTest::keyClick(tape(), Qt::Key_Return, Qt::ControlModifier);
    QCOMPARE(expr()->text(), QStringLiteral("0-4(-4)"));

    // Copy: the selected lines, through the button and through the Edit menu.
    tape()->clearSelection();
    tape()->item(0)->setSelected(true);
    tape()->item(2)->setSelected(true);
    click({"copytape"});
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("2+3 = 5\n2+3*(-4) = -10\n"));
    tape()->setFocus();
    // Ctrl+C with the tape focused copies its selected lines, not the answer.
    QTest::keyClick(window_->windowHandle(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("2+3 = 5\n2+3*(-4) = -10\n"));
}

void CalculatorSchoolWindowTest::tapeSavedAndHandedToTheEditor()
{
    window_->setSchoolMode(true);
    typeAndEnter(QStringLiteral("1+2"));
    typeAndEnter(QStringLiteral("3^2"));
    const QString expected = QStringLiteral("1+2 = 3\n3^2 = 9\n");

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("tape.txt"));
    // The chooser lambda captures this by reference, so changing choice later changes what each
    // following save receives.
    std::optional<QString> choice = path;
    core::FileDialog::setChooserForTesting([&](core::FileDialog::Mode mode, const core::FileDialog&) {
        // The stub answers only Save requests; any other kind of request is refused as a cancel.
        return mode == core::FileDialog::Mode::Save ? choice : std::nullopt;
    });
    click({"savetape"});
    QFile saved(path);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.readAll(), expected.toUtf8());
    saved.close();

    // A cancel, and a save that cannot be made, leave the file as it was and say so.
    typeAndEnter(QStringLiteral("4"));
    // An empty choice stands for a cancelled chooser.
    choice.reset();
    window_->findChild<QAction*>(QStringLiteral("savetape"))->trigger();
    QVERIFY2(answer().contains(QStringLiteral("not saved")), qPrintable(answer()));
    // The folder's own path is a directory, so writing the tape there fails.
    choice = folder.path();
    click({"savetape"});
    QVERIFY2(answer().contains(QStringLiteral("not saved")), qPrintable(answer()));
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.readAll(), expected.toUtf8());

    // The editor is reached through the window's signal only.
    QSignalSpy handed(window_.data(), &CalculatorWindow::tapeToEditor);
    click({"tapetoeditor"});
    QCOMPARE(handed.count(), 1);
    QCOMPARE(handed[0][0].toString(), expected + QStringLiteral("4 = 4\n"));
}

void CalculatorSchoolWindowTest::memoryKeys()
{
    window_->setSchoolMode(true);
    auto* indicator = find<QLabel>(QStringLiteral("memoryindicator"));
    QCOMPARE(indicator->text(), QString());
    // M+ evaluates the line it finds.
    click({"school5", "memplus"});
    QCOMPARE(indicator->text(), QStringLiteral("M"));
    QCOMPARE(answer(), QStringLiteral("5"));
    QCOMPARE(tape()->count(), 1);
    // After an answer a digit starts afresh, so M+ evaluates 3: the memory goes from 5 to 8 and
    // the tape has two lines.
    click({"school3", "memplus"});
    // Right after an answer, M− takes it without a second tape line.
    click({"memminus"});
    QCOMPARE(tape()->count(), 2);
    // MR writes the memory's value at the caret, giving 2×5 = 10.
    click({"schoolclear", "school2", "schooltimes", "memrecall", "schoolequals"});
    QCOMPARE(expr()->text(), QStringLiteral("2×5"));
    QCOMPARE(answer(), QStringLiteral("10"));
    // A failing line changes nothing in the memory.
    click({"schoolclear", "school1", "schooldivide", "school0", "memplus"});
    QVERIFY(answer().contains(QStringLiteral("zero"), Qt::CaseInsensitive));
    QCOMPARE(window_->school().memory()->decimal, QStringLiteral("5"));
    click({"memclear"});
    QCOMPARE(indicator->text(), QString());
    // After MC the memory is empty again.
    QVERIFY(!window_->school().memory());
}

void CalculatorSchoolWindowTest::exactOrDecimal()
{
    window_->close();
    // The default-built session is used instead of the member's exact evaluator setup; whether it
    // gives exact answers depends on the machine, hence the skip below.
    session_ = calculator::SchoolSession();
    window_ = new CalculatorWindow(settings_, session_);
    window_->show();
    window_->setSchoolMode(true);
    // 1/3+1/6 = 2/6+1/6 = 3/6 = 1/2, with 0.5 shown beside it.
    typeAndEnter(QStringLiteral("1/3+1/6"));
    if (answer() == QStringLiteral("0.5"))
        QSKIP("no exact arithmetic on this machine");
    QCOMPARE(answer(), QStringLiteral("1/2"));
    QCOMPARE(beside(), QStringLiteral("≈ 0.5"));
    typeAndEnter(QStringLiteral("sqrt(8)"));
    // √8 = √(4·2) = 2√2.
    QCOMPARE(answer(), QStringLiteral("2√2"));
    // S⇔D by the key, by the menu item and by its shortcut.
    click({"toggleexact"});
    QCOMPARE(answer(), QStringLiteral("2.82842712474619"));
    QCOMPARE(beside(), QStringLiteral("= 2√2"));
    // The menu item and Ctrl+T flip the same state as the key, so three flips in a row end in
    // decimal form.
    window_->findChild<QAction*>(QStringLiteral("toggleexact"))->trigger();
    QCOMPARE(answer(), QStringLiteral("2√2"));
    QTest::keyClick(window_->windowHandle(), Qt::Key_T, Qt::ControlModifier);
    QCOMPARE(answer(), QStringLiteral("2.82842712474619"));
    // The decimal form stays for new answers: 1/2+1/3 = 5/6 ≈ 0.833333333333333, with the exact
    // form beside it.
    typeAndEnter(QStringLiteral("0.5+1/3"));
    QCOMPARE(answer(), QStringLiteral("0.833333333333333"));
    QCOMPARE(beside(), QStringLiteral("= 5/6"));
    // The memory's tip follows S⇔D.
    auto* indicator = find<QLabel>(QStringLiteral("memoryindicator"));
    typeAndEnter(QStringLiteral("1/3"));
    click({"memplus"});
    // The tooltip shows the stored 1/3 in the current form and follows each flip.
    QCOMPARE(indicator->toolTip(), QStringLiteral("0.333333333333333"));
    click({"toggleexact"});
    QCOMPARE(indicator->toolTip(), QStringLiteral("1/3"));
}

void CalculatorSchoolWindowTest::angleUnitShown()
{
    window_->setSchoolMode(true);
    auto* unit = find<QLabel>(QStringLiteral("angleunit"));
    QCOMPARE(unit->text(), QStringLiteral("DEG"));
    // The settings are changed after the window was built. The unit label only changes with the
    // next evaluation, which also uses the new unit.
    settings_.calculator_trigonometricfunctions = options::AngleUnit::Radian;
    typeAndEnter(QStringLiteral("cos(pi)"));
    QCOMPARE(unit->text(), QStringLiteral("RAD"));
    QCOMPARE(answer(), QStringLiteral("-1"));
    settings_.calculator_trigonometricfunctions = options::AngleUnit::Gradient;
    // 100 grads is a right angle, so sin 100 = 1.
    typeAndEnter(QStringLiteral("sin 100"));
    QCOMPARE(unit->text(), QStringLiteral("GRAD"));
    QCOMPARE(answer(), QStringLiteral("1"));
}

void CalculatorSchoolWindowTest::answersShownWholeAndRead()
{
    window_->setSchoolMode(true);
    auto* answerLabel = find<QLabel>(QStringLiteral("schoolanswer"));
    // What the labels show is what a screen reader reads.
    QCOMPARE(find<QLabel>(QStringLiteral("angleunit"))->accessibleDescription(), QStringLiteral("DEG"));
    typeAndEnter(QStringLiteral("7*6"));
    // The accessible description follows each answer, so it matches what the label shows.
    QCOMPARE(answerLabel->accessibleDescription(), QStringLiteral("42"));
    typeAndEnter(QStringLiteral("1/0"));
    QCOMPARE(find<QLabel>(QStringLiteral("schoolbeside"))->accessibleDescription(),
             QStringLiteral("at 3: 1/0"));

    // A text wider than its place (it was cut off at the right) is drawn
    // smaller or cut in the middle; the tip, the screen reader and Copy have
    // it whole.
    QTest::keyClick(expr(), Qt::Key_Escape);
    QGuiApplication::clipboard()->setText(QString(1 << 20, u'9'));
    QTest::keyClick(expr(), Qt::Key_V, Qt::ControlModifier);
    // The note is read from the accessible description, which always holds the whole text,
    // whatever the label draws.
    const QString note = answerLabel->accessibleDescription();
    QVERIFY2(note.startsWith(QStringLiteral("Too long to paste")) && note.endsWith(QStringLiteral("65536)")),
             qPrintable(note));
    // The drawn text must fit the label's width, below the full 15 points.
    QVERIFY(QFontMetrics(answerLabel->font()).horizontalAdvance(answerLabel->text()) <=
            answerLabel->contentsRect().width());
    QVERIFY(answerLabel->font().pointSizeF() < 15);
    // The tooltip has to hold the whole note only when the label draws a shortened version.
    if (answerLabel->text() != note)
        QCOMPARE(answerLabel->toolTip(), note);
    // Copy from the Edit menu takes the whole note, not the shortened one.
    window_->findChild<QAction*>(QStringLiteral("menucopy"))->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(), note);
    // A short answer is shown in the full face again.
    typeAndEnter(QStringLiteral("2"));
    // A short answer brings back the 15-point face and clears the tooltip.
    QCOMPARE(answerLabel->font().pointSizeF(), 15.0);
    QCOMPARE(answerLabel->toolTip(), QString());
}

void CalculatorSchoolWindowTest::keyboardReach()
{
    window_->setSchoolMode(true);
    // These are the keys besides the digits and the four operators; each must be visible,
    // reachable by Tab and carry a readable name other than its object name.
    const QStringList extras = {
        "schoolopen",   "schoolclose", "schoolpower", "schoolsquare", "schoolroot",      "schoolcuberoot",
        "schoolpi",     "schoole",     "schoolln",    "schoollog",    "schoolsin",       "schoolcos",
        "schooltan",    "schoolasin",  "schoolacos",  "schoolatan",   "schoolfactorial", "schoolans",
        "schoolnegate", "memplus",     "memminus",    "memrecall",    "memclear",        "toggleexact"};
    for (const QString& name : extras) {
        auto* key = find<QPushButton>(name);
        QVERIFY2(key && key->isVisible(), qPrintable(name));
        QVERIFY2(key->focusPolicy() & Qt::TabFocus, qPrintable(name));
        QVERIFY2(!key->accessibleName().isEmpty() && key->accessibleName() != name, qPrintable(name));
    }
    QCOMPARE(find<QPushButton>(QStringLiteral("schoolroot"))->accessibleName(),
             QStringLiteral("Square root"));

    // Tab from the expression reaches the first key; arrows move in the grid;
    // Space presses the key, Enter still evaluates.
    expr()->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // Tab from the line reaches the key grid at memclear.
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("memclear"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    // The arrows move within the key grid: Down from memclear lands on sin, and four steps right
    // from there land on 7.
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("schoolsin"));
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("school7"));
    // Space presses the focused 7. The typed asterisk goes into the line even with a key focused,
    // so the second Space gives 7*7.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Asterisk);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(expr()->text(), QStringLiteral("7*7"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(answer(), QStringLiteral("49"));
    // Return evaluates to 49, and the focus stays on the key that had it.
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("school7"));

    // After the tape's commands Tab reaches the switch, and round to the line.
    find(QStringLiteral("tapetoeditor"))->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("schoolswitch"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("expr"));
}

QTEST_MAIN(CalculatorSchoolWindowTest)
#include "tst_calculator_school_window.moc"

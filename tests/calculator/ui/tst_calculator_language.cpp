// frmCalculator in each interface language: the captions and the keys'
// accessible names follow, the pocket calculation, the school mode's
// expression, answer and tape stay.
#include "calculator/ui/calculatorwindow.h"
#include "core/ui/translation.h"
#include "languagecheck.h"
#include "options/logic/settings.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTest>

using calculator::CalculatorWindow;

class CalculatorLanguageTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void captionsFollowTheLanguage_data();
    void captionsFollowTheLanguage();
    void switchingKeepsTheCalculation();

private:
    // Looks a child of the window up by object name, giving null when there is none.
    template <class T> T* find(const QString& name) const { return window_->findChild<T*>(name); }
    void click(const char* key)
    {
        QTest::mouseClick(find<QPushButton>(QString::fromLatin1(key)), Qt::LeftButton);
    }

    options::Settings settings_;
    // The window is given the settings and the session in init; both live in the test object.
    calculator::SchoolSession session_{calculator::ExactEvaluator{}};
    // QPointer turns null if the window is destroyed, so cleanup's delete stays harmless.
    QPointer<CalculatorWindow> window_;
};

void CalculatorLanguageTest::init()
{
    settings_ = {};
    // Both are reset for each test, so no tape, Ans or setting carries over from the previous one.
    session_ = calculator::SchoolSession(calculator::ExactEvaluator{});
    window_ = new CalculatorWindow(settings_, session_);
    window_->show();
    // Clicks and key events are sent only once the window is exposed.
    QVERIFY(QTest::qWaitForWindowExposed(window_));
}

void CalculatorLanguageTest::cleanup()
{
    // The default language is restored before the window goes, so the next test starts in it.
    core::setInterfaceLanguage(QString());
    delete window_;
}

void CalculatorLanguageTest::captionsFollowTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("squareRoot");
    QTest::newRow("English") << QStringLiteral("en") << QStringLiteral("Square root");
    QTest::newRow("Chinese") << QStringLiteral("zh_CN") << QStringLiteral("平方根");
}

// Both faces (the school panel shown once) in the language; the keys keep
// their notation, their accessible names are translated.
void CalculatorLanguageTest::captionsFollowTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, squareRoot);
    find<QCheckBox>(QStringLiteral("schoolswitch"))->setChecked(true);
    // The captions as designed, collected before any switch, to compare after returning to the
    // default.
    const QStringList designed = languagetest::captions(window_);
    // setInterfaceLanguage returns more than 0 when the language is loaded.
    QVERIFY(core::setInterfaceLanguage(language) > 0);
    // Key notation, units and names that stay in every language.
    const QSet<QString> kept = {QStringLiteral("Sin"), QStringLiteral("Cos"),  QStringLiteral("Tan"),
                                QStringLiteral("Sqr"), QStringLiteral("CE"),   QStringLiteral("MC"),
                                QStringLiteral("MR"),  QStringLiteral("AC"),   QStringLiteral("Ans"),
                                QStringLiteral("sin"), QStringLiteral("cos"),  QStringLiteral("tan"),
                                QStringLiteral("ln"),  QStringLiteral("log"),  QStringLiteral("DEG"),
                                QStringLiteral("RAD"), QStringLiteral("GRAD"), QStringLiteral("txt")};
    // Faults are collected for this language, with the kept texts allowed to stay untranslated.
    const QStringList faults = languagetest::languageFaults(window_, language, kept);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    QCOMPARE(find<QPushButton>(QStringLiteral("cmdsqr"))->accessibleName(), squareRoot);
    // The accessible name is translated, but the key's caption stays as notation.
    QCOMPARE(find<QPushButton>(QStringLiteral("cmdsqr"))->text(), QStringLiteral("Sqr"));
    core::setInterfaceLanguage(QString());
    // Going back to the default language restores every caption as designed.
    QCOMPARE(languagetest::captions(window_), designed);
}

// State: a pocket sum half typed, then in school mode an answer on the tape
// and an expression typed. Action: switch to Chinese, then English.
// Expected: the display, the expression, the answer and the tape stay.
void CalculatorLanguageTest::switchingKeepsTheCalculation()
{
    // "2 + 3" keyed with no equals, so the pocket sum stays half done.
    click("key2");
    click("keyplus");
    click("key3");
    // The main display and the process line are captured for comparison after each switch.
    const QString display = find<QLineEdit>(QStringLiteral("tt"))->text();
    const QString process = find<QLineEdit>(QStringLiteral("processdisplay"))->text();
    find<QCheckBox>(QStringLiteral("schoolswitch"))->setChecked(true);
    QLineEdit* expr = find<QLineEdit>(QStringLiteral("expr"));
    expr->setFocus();
    QTest::keyClicks(expr, QStringLiteral("7*6"));
    // Return evaluates 7*6, which gives the answer 42 and one tape line.
    QTest::keyClick(expr, Qt::Key_Return);
    QCOMPARE(find<QLabel>(QStringLiteral("schoolanswer"))->text(), QStringLiteral("42"));
    // The text is set after the evaluation and is not evaluated.
    expr->setText(QStringLiteral("1+"));

    // After each switch, first Chinese and then back to English, every part of the calculation
    // must be as it was.
    for (const char* language : {"zh_CN", "en"}) {
        QVERIFY(core::setInterfaceLanguage(QString::fromLatin1(language)) > 0);
        QVERIFY(window_->schoolMode());
        QCOMPARE(expr->text(), QStringLiteral("1+"));
        QCOMPARE(find<QLabel>(QStringLiteral("schoolanswer"))->text(), QStringLiteral("42"));
        QCOMPARE(find<QListWidget>(QStringLiteral("tape"))->count(), 1);
        QCOMPARE(find<QLineEdit>(QStringLiteral("tt"))->text(), display);
        QCOMPARE(find<QLineEdit>(QStringLiteral("processdisplay"))->text(), process);
    }
    QCOMPARE(find<QCheckBox>(QStringLiteral("schoolswitch"))->text(), QStringLiteral("School mode"));
    // The button named Copy carries the caption "Backspace" in English.
    QCOMPARE(find<QPushButton>(QStringLiteral("Copy"))->text(), QStringLiteral("Backspace"));
}

QTEST_MAIN(CalculatorLanguageTest)
#include "tst_calculator_language.moc"

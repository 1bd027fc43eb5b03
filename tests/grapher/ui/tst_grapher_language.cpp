// frmFG and the table of values in each interface language: the captions,
// the family list, the command pictures and the report's words follow; the
// boxes, the plane, the typed functions and the report's numbers stay.
#include "core/ui/translation.h"
#include "grapher/ui/grapherwindow.h"
#include "grapher/ui/planeview.h"
#include "languagecheck.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPointer>
#include <QTest>

using grapher::GrapherWindow;

// init gives each test its own shown GrapherWindow. cleanup puts the interface language back to
// the default and deletes any values window and then the main window, so every data row starts
// from the designed captions.
class GrapherLanguageTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void captionsFollowTheLanguage_data();
    void captionsFollowTheLanguage();
    void switchingKeepsThePlaneAndShowsTheReportAnew();

private:
    // findChild searches all descendants by object name and returns null when no child has that
    // name.
    template <class T> T* control(const QString& name) { return window_->findChild<T*>(name); }
    QListWidget* lis() { return control<QListWidget>(QStringLiteral("lis")); }
    // Keeps the report's lines in order, so comparing two results checks both the wording and the
    // number of lines.
    QStringList reportTexts()
    {
        QStringList texts;
        for (int i = 0; i < lis()->count(); ++i)
            texts << lis()->item(i)->text();
        return texts;
    }
    // A quadratic printed and a typed function plotted.
    void drawSomething()
    {
        auto* family = control<QComboBox>(QStringLiteral("combotype"));
        // setCurrentIndex alone does not emit activated, which Qt sends only for user choices. The
        // signal is emitted by hand so that anything bound to activated also runs.
        family->setCurrentIndex(1);
        Q_EMIT family->activated(1);
        // With a, b, c = 1, -2, -3 the axis of symmetry is x = -b / 2a = 2 / 2 = 1, which is the
        // axis line each data row expects.
        const QStringList coefficients = {QStringLiteral("1"), QStringLiteral("-2"), QStringLiteral("-3")};
        for (int i = 0; i < coefficients.size(); ++i)
            control<QLineEdit>(QStringLiteral("tx(%1)").arg(i))->setText(coefficients[i]);
        QTest::mouseClick(control<QLabel>(QStringLiteral("prt")), Qt::LeftButton);
        auto* fxbox = control<QLineEdit>(QStringLiteral("fxbox"));
        fxbox->setText(QStringLiteral("1/x"));
        QTest::keyClick(fxbox, Qt::Key_Return);
        // The tests then expect a top-level "frmValues" window to appear;
        // captionsFollowTheLanguage waits for it with QTRY_VERIFY.
        window_->findChild<QAction*>(QStringLiteral("valuetable"))->trigger();
    }
    // Searches the top-level widgets by object name and returns null until the value table has
    // been opened.
    QWidget* valuesWindow() const
    {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->objectName() == QLatin1String("frmValues"))
                return top;
        return nullptr;
    }

    // A QPointer reads null once its window is destroyed, so the delete in cleanup is harmless
    // after that.
    QPointer<GrapherWindow> window_;
};

void GrapherLanguageTest::init()
{
    window_ = new GrapherWindow;
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_));
}

void GrapherLanguageTest::cleanup()
{
    // The language is reset before anything is deleted, because a failed QVERIFY returns before
    // the test's own reset. Without this, the next row would start in the wrong language.
    core::setInterfaceLanguage(QString());
    // valuesWindow() is null when the table was never opened, and deleting null does nothing.
    delete valuesWindow();
    delete window_;
}

void GrapherLanguageTest::captionsFollowTheLanguage_data()
{
    // Each row gives a language code, the caption expected in "combotype" after the switch, and
    // one line that lis must then contain.
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("axisLine");
    QTest::newRow("English") << QStringLiteral("en") << QStringLiteral("Quadratic Function")
                             << QStringLiteral("    Symmetry Axis : x = 1");
    QTest::newRow("Chinese") << QStringLiteral("zh_CN") << QStringLiteral("二次函数")
                             << QStringLiteral("    对称轴 : x = 1");
}

void GrapherLanguageTest::captionsFollowTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, family);
    QFETCH(QString, axisLine);
    drawSomething();
    QTRY_VERIFY(valuesWindow());
    // These captions are taken before any switch so the switch back can be compared against them.
    const QStringList designed = languagetest::captions(window_) + languagetest::captions(valuesWindow());
    // The test counts the switch as made only when it returns a value above zero.
    QVERIFY(core::setInterfaceLanguage(language) > 0);
    QCOMPARE(control<QComboBox>(QStringLiteral("combotype"))->currentText(), family);
    // On failure, the whole report is printed to show what it read instead.
    QVERIFY2(reportTexts().contains(axisLine), qPrintable(reportTexts().join(u'\n')));
    // Notation, names and keys' names that stay in every language.
    const QSet<QString> kept = {QStringLiteral("Torvane"), QStringLiteral("Sin"), QStringLiteral("Cos"),
                                QStringLiteral("Tan"),     QStringLiteral("log"), QStringLiteral("sin"),
                                QStringLiteral("PNG"),     QStringLiteral("SVG"), QStringLiteral("CSV"),
                                QStringLiteral("png"),     QStringLiteral("svg"), QStringLiteral("csv"),
                                QStringLiteral("Shift"),   QStringLiteral("Home")};
    // Each of the two windows is checked separately, and its own faults are listed on failure.
    for (QWidget* window : {static_cast<QWidget*>(window_), valuesWindow()}) {
        const QStringList faults = languagetest::languageFaults(window, language, kept);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }
    core::setInterfaceLanguage(QString());
    // Switching back must restore every caption of both windows exactly as designed.
    QCOMPARE(languagetest::captions(window_) + languagetest::captions(valuesWindow()), designed);
}

// State: a family graph printed, a typed function plotted, a value typed in
// the x box. Action: switch to Chinese and back. Expected: the plane's
// picture, the boxes and the typed functions stay; the report reads in
// Chinese, then exactly as before.
void GrapherLanguageTest::switchingKeepsThePlaneAndShowsTheReportAnew()
{
    drawSomething();
    control<QLineEdit>(QStringLiteral("setx"))->setText(QStringLiteral("2"));
    // Polls until lis holds more than three lines, so the report is complete before it is
    // recorded.
    QTRY_VERIFY(lis()->count() > 3);
    const QStringList report = reportTexts();
    // Comparing QImage values compares their pixels, so this copy checks the plane pixel by pixel
    // after the switch.
    const QImage picture = control<grapher::PlaneView>(QStringLiteral("pic"))->picture();

    QVERIFY(core::setInterfaceLanguage(QStringLiteral("zh_CN")) > 0);
    // The same count with different text shows the report was rewritten in place, not appended to.
    QCOMPARE(lis()->count(), report.size());
    QVERIFY(reportTexts() != report);
    QCOMPARE(control<grapher::PlaneView>(QStringLiteral("pic"))->picture(), picture);
    QCOMPARE(control<QLineEdit>(QStringLiteral("setx"))->text(), QStringLiteral("2"));
    QCOMPARE(control<QLineEdit>(QStringLiteral("tx(1)"))->text(), QStringLiteral("-2"));
    // "curves" must still hold the single typed function, 1/x.
    QCOMPARE(control<QListWidget>(QStringLiteral("curves"))->count(), 1);

    core::setInterfaceLanguage(QString());
    QCOMPARE(reportTexts(), report);
}

QTEST_MAIN(GrapherLanguageTest)
#include "tst_grapher_language.moc"

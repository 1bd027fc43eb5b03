// The interface language over every window: in English no caption holds a
// CJK character, in Simplified Chinese none holds an English word; a switch
// while a window is open reaches every caption, as a window opened in that
// language shows it, and keeps what the user typed and the results shown;
// access keys stay unique within each menu and window; switching back shows
// every caption exactly as designed.
#include "app/mainwindow.h"
#include "app/toolwindows.h"
#include "core/ui/translation.h"
#include "options/logic/uilanguage.h"
#include "options/ui/optionsdialog.h"
#include "support_language.h"
#include "support_windows.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>
#include <functional>
#include <memory>

using apptest::topLevel;

namespace {

// The suite as a test holds it: the tool windows and, once asked for, the
// main window.
struct Suite {
    app::ToolWindows tools;
    QPointer<app::MainWindow> main;

    app::MainWindow& mainWindow()
    {
        if (!main) {
            main = new app::MainWindow(tools);
            main->load();
        }
        main->show();
        return *main;
    }
    // A triangle of sides 3, 4 and 5 calculated in the main window.
    app::MainWindow& calculatedTriangle()
    {
        app::MainWindow& window = mainWindow();
        const char* sides[] = {"3", "4", "5"};
        for (int i = 0; i < 3; ++i) {
            auto* slot = window.findChild<QLineEdit*>(QStringLiteral("Text(%1)").arg(i));
            slot->setText(QString::fromLatin1(sides[i]));
        }
        window.actions().calculate->trigger();
        return window;
    }
};

// A window of the suite: how a person opens it, and the controls that hold
// the user's text rather than captions.
struct WindowRow {
    const char* name;
    std::function<QWidget*(Suite&)> open;
    QStringList userText = {};
};

QWidget* triggered(Suite& suite, const char* item, const char* window)
{
    suite.mainWindow().findChild<QAction*>(QString::fromLatin1(item))->trigger();
    return topLevel(QString::fromLatin1(window));
}

// Every window of the suite, opened as a person opens it.
const std::vector<WindowRow>& windowRows()
{
    static const std::vector<WindowRow> rows = {
        {"frmmain", [](Suite& suite) -> QWidget* { return &suite.mainWindow(); }},
        {"frmOptions", [](Suite& suite) { return triggered(suite, "options", "frmOptions"); }},
        {"frmRPC", [](Suite& suite) { return triggered(suite, "rpc", "frmRPC"); }},
        // The formula sheets read out as drawn (their formulas and notes).
        {"frmFF",
         [](Suite& suite) { return triggered(suite, "formulafor", "frmFF"); },
         {QStringLiteral("frmFF accessible description")}},
        {"frmFocus",
         [](Suite& suite) {
             suite.calculatedTriangle().actions().focus->trigger();
             return topLevel(QStringLiteral("frmFocus"));
         }},
        {"frmWorking",
         [](Suite& suite) {
             suite.calculatedTriangle().actions().working->trigger();
             return topLevel(QStringLiteral("frmWorking"));
         }},
    };
    return rows;
}

// What the user has put in a window: the text of its boxes, the entries
// chosen, the options on, and what its labels show.
QStringList workOf(QWidget* window)
{
    QStringList work;
    for (QLineEdit* box : window->findChildren<QLineEdit*>())
        work << box->objectName() + QStringLiteral(" = ") + box->text();
    for (QPlainTextEdit* box : window->findChildren<QPlainTextEdit*>())
        work << box->objectName() + QStringLiteral(" = ") + box->toPlainText();
    for (QTextEdit* box : window->findChildren<QTextEdit*>())
        work << box->objectName() + QStringLiteral(" = ") + box->toPlainText();
    // The language box follows the language: it is the one list left out.
    for (QComboBox* list : window->findChildren<QComboBox*>())
        if (list->objectName() != QLatin1String("uilanguage"))
            work << list->objectName() + QStringLiteral(" at %1").arg(list->currentIndex());
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
        if (button->isCheckable())
            work << button->objectName() +
                        (button->isChecked() ? QStringLiteral(" on") : QStringLiteral(" off"));
    return work;
}

void addRows(const QStringList& languages)
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("language");
    for (int i = 0; i < int(windowRows().size()); ++i)
        for (const QString& language : languages)
            QTest::addRow("%s %s", windowRows()[size_t(i)].name,
                          language.isEmpty() ? "as designed" : qPrintable(language))
                << i << language;
}

} // namespace

class LanguageTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        QApplication::setQuitOnLastWindowClosed(false);
        qputenv("XDG_CONFIG_HOME", config_.path().toUtf8());
        // The catalogues were built beside the tests.
        QVERIFY(core::translationFiles(QStringLiteral("en")).size() >= 4);
        QVERIFY(core::translationFiles(QStringLiteral("zh_CN")).size() >= 4);
    }
    void cleanup()
    {
        core::setInterfaceLanguage(QString());
        QVERIFY(apptest::closeAll());
    }

    void captionsInTheLanguage_data() { addRows({QStringLiteral("en"), QStringLiteral("zh_CN")}); }
    void captionsInTheLanguage()
    {
        QFETCH(int, row);
        QFETCH(QString, language);
        const WindowRow& window = windowRows()[size_t(row)];
        QStringList switched;
        QStringList work;
        {
            // Open as designed, then switch.
            Suite suite;
            QWidget* shown = window.open(suite);
            QVERIFY(shown);
            work = workOf(shown);
            QVERIFY(core::setInterfaceLanguage(language) >= 4);
            switched = apptest::captionsOf(shown, window.userText);
            QCOMPARE(workOf(shown), work);
            QStringList foreign;
            for (const QString& caption : switched)
                if (const QStringList parts =
                        apptest::foreignParts(caption.section(QStringLiteral(": "), 1), language);
                    !parts.isEmpty())
                    foreign << caption + QStringLiteral("  [") + parts.join(QStringLiteral(", ")) + u']';
            QVERIFY2(foreign.isEmpty(), qPrintable(foreign.join(u'\n')));
            QVERIFY(apptest::closeAll());
        }
        // A window opened in the language reads as the switched one.
        Suite suite;
        QWidget* fresh = window.open(suite);
        QVERIFY(fresh);
        const QStringList opened = apptest::captionsOf(fresh, window.userText);
        QCOMPARE(switched, opened);
    }

    void accessKeysUnique_data() { addRows({QString(), QStringLiteral("en"), QStringLiteral("zh_CN")}); }
    void accessKeysUnique()
    {
        QFETCH(int, row);
        QFETCH(QString, language);
        core::setInterfaceLanguage(language);
        Suite suite;
        QWidget* shown = windowRows()[size_t(row)].open(suite);
        QVERIFY(shown);
        const QStringList clashes = apptest::accessKeyClashes(shown);
        if (language.isEmpty() && !clashes.isEmpty())
            QSKIP(qPrintable(QStringLiteral("as designed: ") + clashes.join(QStringLiteral("; "))));
        QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join(u'\n')));
    }

    void asDesignedAfterASwitch_data() { addRows({QStringLiteral("en"), QStringLiteral("zh_CN")}); }
    void asDesignedAfterASwitch()
    {
        QFETCH(int, row);
        QFETCH(QString, language);
        const WindowRow& window = windowRows()[size_t(row)];
        Suite suite;
        QWidget* shown = window.open(suite);
        QVERIFY(shown);
        const QStringList designed = apptest::captionsOf(shown, window.userText);
        const QStringList work = workOf(shown);
        core::setInterfaceLanguage(language);
        QVERIFY(apptest::captionsOf(shown, window.userText) != designed);
        QCOMPARE(core::setInterfaceLanguage(QString()), 0);
        QCOMPARE(apptest::captionsOf(shown, window.userText), designed);
        QCOMPARE(workOf(shown), work);
    }

    // A calculation shown in the main window, its card and its working open,
    // through both languages and back.
    void switchingKeepsTypedTextAndResults()
    {
        Suite suite;
        app::MainWindow& window = suite.calculatedTriangle();
        auto* square = window.findChild<QLabel*>(QStringLiteral("labelsquare"));
        QCOMPARE(square->text(), QStringLiteral("S=6"));
        const QStringList work = workOf(&window);
        for (const QString& language : {QStringLiteral("zh_CN"), QStringLiteral("en"), QString()}) {
            core::setInterfaceLanguage(language);
            QCOMPARE(workOf(&window), work);
            QCOMPARE(square->text(), QStringLiteral("S=6"));
            QCOMPARE(window.findChild<QLineEdit*>(QStringLiteral("Text(2)"))->text(), QStringLiteral("5"));
        }
    }

    // The options dialog's box: a choice reaches every open window at once
    // and is kept for the next run.
    void languageBoxAppliesAndKeeps()
    {
        Suite suite;
        app::MainWindow& window = suite.calculatedTriangle();
        QWidget* dialog = triggered(suite, "options", "frmOptions");
        auto* box = dialog->findChild<QComboBox*>(QStringLiteral("uilanguage"));
        QVERIFY(box);
        QCOMPARE(box->currentIndex(), 0);
        QCOMPARE(box->itemText(2), QStringLiteral("简体中文"));
        box->setCurrentIndex(1);
        QCOMPARE(core::interfaceLanguage(), QStringLiteral("en"));
        QCOMPARE(window.windowTitle(), QStringLiteral("Torvane Geometry Calculator Elvar"));
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Options"));
        QCOMPARE(box->itemText(2), QStringLiteral("Simplified Chinese"));
        QCOMPARE(options::loadUiLanguage(), options::UiLanguage::English);
        box->setCurrentIndex(2);
        QCOMPARE(window.windowTitle(), QStringLiteral("Torvane 几何计算器 Elvar"));
        QCOMPARE(dialog->windowTitle(), QStringLiteral("选项"));
        QCOMPARE(box->currentIndex(), 2);
        QCOMPARE(options::loadUiLanguage(), options::UiLanguage::SimplifiedChinese);
        QCOMPARE(window.findChild<QLabel*>(QStringLiteral("labelsquare"))->text(), QStringLiteral("S=6"));
        box->setCurrentIndex(0);
        QCOMPARE(core::interfaceLanguage(), QString());
        QCOMPARE(options::loadUiLanguage(), options::UiLanguage::AsDesigned);
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Options"));
    }

private:
    QTemporaryDir config_;
};

QTEST_MAIN(LanguageTest)
#include "tst_app_language.moc"

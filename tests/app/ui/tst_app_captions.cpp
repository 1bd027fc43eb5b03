// Every caption, note and list entry of every window shows whole with the
// faces the program falls back to. Each face set runs in a child process of
// this test with a font configuration that offers only those fonts (the way a
// machine with only those packages would), so the windows meet the faces
// exactly as they would there; the child walks every window and every
// selection and prints what is cut.
#include "app/mainwindow.h"
#include "app/toolwindows.h"
#include "calculator/ui/calculatorwindow.h"
#include "core/ui/fonts.h"
#include "core/ui/translation.h"
#include "editor/ui/formatdialog.h"
#include "editor/ui/textboardframe.h"
#include "geometry/logic/catalogue.h"
#include "geometry/ui/formulaviewer.h"
#include "geometry/ui/polygonwindow.h"
#include "geometry/ui/resultcard.h"
#include "grapher/ui/grapherwindow.h"
#include "options/ui/optionsdialog.h"
#include "palette/ui/palettewindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QProcess>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTextStream>
#include <QtTest>
#include <cstdio>

namespace {

// Set in the child: the walk runs instead of the tests.
constexpr char walkVariable[] = "TORVANE_CAPTIONS_WALK";
// Optional, in the child: a folder for a picture of every window in every
// state walked.
constexpr char shotsVariable[] = "TORVANE_CAPTIONS_SHOTS";
// Optional, in the child: the interface language the windows speak.
constexpr char languageVariable[] = "TORVANE_CAPTIONS_LANGUAGE";

// ---- The child: walk the windows ----

class Walk {
public:
    // Every control of `window` shown now (and on each tab of its tab strips).
    void check(QWidget* window, const QString& state = {})
    {
        // Pending events are handled first, so shows, layouts and font changes are in place before
        // any text is measured.
        QCoreApplication::processEvents();
        // A window without tab strips is checked once. Otherwise each tab of each strip is shown
        // and checked in turn, and the strip is set back to the tab it was on.
        const QList<QTabBar*> strips = window->findChildren<QTabBar*>();
        if (strips.isEmpty()) {
            checkShown(window, state);
            return;
        }
        for (QTabBar* strip : strips) {
            const int current = strip->currentIndex();
            for (int i = 0; i < strip->count(); ++i) {
                strip->setCurrentIndex(i);
                QCoreApplication::processEvents();
                // The state says which tab was shown, for example "Triangle / SSS tab General".
                checkShown(window, state + QStringLiteral(" tab ") + strip->tabText(i));
            }
            strip->setCurrentIndex(current);
        }
    }

    // Prints one line per distinct cut, with the first state it was seen in and how many other
    // states showed it. A cut seen in four states ends with "and 3 more". Returns 1 when anything
    // was cut and 0 otherwise; the child process exits with this value.
    int report() const
    {
        QTextStream out(stdout);
        for (const Cut& cut : cuts_) {
            out << cut.what;
            if (!cut.firstState.isEmpty())
                out << " in " << cut.firstState;
            if (cut.states > 1)
                out << " and " << cut.states - 1 << " more";
            out << '\n';
        }
        return cuts_.isEmpty() ? 0 : 1;
    }

private:
    // One distinct cut. `what` includes the face, size, stretch and box size, so the same text cut
    // in a box of another size is a separate entry. `states` counts the walks that found it.
    struct Cut {
        QString what;
        QString firstState;
        int states = 0;
    };

    void checkShown(QWidget* window, const QString& state)
    {
        // Pictures are saved only when the variable names a folder. Each run of characters other
        // than ASCII letters and digits becomes "_", so "frmmain Circle / A" is saved as
        // "frmmain_Circle_A.png".
        if (const QString shots = qEnvironmentVariable(shotsVariable); !shots.isEmpty()) {
            static const QRegularExpression unsafe(QStringLiteral("[^A-Za-z0-9]+"));
            const QString name =
                QString(window->objectName() + QLatin1Char(' ') + state).replace(unsafe, QStringLiteral("_"));
            window->grab().save(QDir(shots).filePath(name + QStringLiteral(".png")));
        }
        // The window itself is put first, so a window that is itself one of the checked types is
        // checked too.
        QList<QWidget*> controls = window->findChildren<QWidget*>();
        controls.prepend(window);
        for (QWidget* control : controls) {
            // Controls hidden from the window, such as those on other tabs, are skipped. The
            // window itself is always kept.
            if (control != window && !control->isVisibleTo(window))
                continue;
            if (!qobject_cast<QLabel*>(control) && !qobject_cast<QAbstractButton*>(control) &&
                !qobject_cast<QComboBox*>(control) && !qobject_cast<QListWidget*>(control) &&
                !qobject_cast<QGroupBox*>(control))
                continue;
            // The format dialog lists the names of the machine's fonts, not
            // captions of the program; its open list shows them whole.
            if (control->objectName() == QLatin1String("combofontname"))
                continue;
            // Every text that core::cutTexts returns for the control is reported. QFontInfo gives
            // the family actually used, which under a reduced font set can differ from the one
            // asked for.
            for (const QString& text : core::cutTexts(control)) {
                const QFontInfo face(control->font());
                const QString what =
                    QStringLiteral("%1 / %2: \"%3\" cut (%4 %5 pt, stretch %6, box %7 x %8)")
                        .arg(window->objectName(), control->objectName(), text, face.family())
                        .arg(control->font().pointSizeF())
                        .arg(control->font().stretch())
                        .arg(control->width())
                        .arg(control->height());
                // A cut already recorded only raises its count of states; the state in which it
                // was first seen is kept.
                auto found =
                    std::find_if(cuts_.begin(), cuts_.end(), [&](const Cut& c) { return c.what == what; });
                if (found == cuts_.end())
                    cuts_.append({what, state, 1});
                else
                    ++found->states;
            }
        }
    }

    QList<Cut> cuts_;
};

// A missing control ends the child with qFatal, so the parent sees it as an abnormal end and not
// as a clean walk.
template <class Widget> Widget* child(QWidget* window, const QString& name)
{
    auto* found = window->findChild<Widget*>(name);
    if (!found)
        qFatal("no control %s in %s", qPrintable(name), qPrintable(window->objectName()));
    return found;
}

// The main window through every family, kind and method, as the user
// selects them: the launcher, then the family list, then the method list.
void walkMainWindow(Walk& walk)
{
    // The window lives only for this walk and is destroyed before the result cards are built.
    app::ToolWindows tools;
    app::MainWindow window(tools);
    window.load();
    window.show();
    for (const geometry::FamilyRow& family : geometry::catalogue()) {
        // For each family the launcher is clicked first, then every kind in its list, and for each
        // kind every method in that kind's own list, as a user would choose them.
        QTest::mouseClick(child<QLabel>(&window, family.launcher), Qt::LeftButton);
        auto* kinds = child<QComboBox>(&window, family.familyList);
        for (int k = 0; k < int(family.kinds.size()); ++k) {
            const geometry::KindRow& kind = family.kinds[size_t(k)];
            kinds->setCurrentIndex(k);
            auto* methods = child<QComboBox>(&window, kind.methodList);
            for (int m = 0; m < int(kind.methods.size()); ++m) {
                methods->setCurrentIndex(m);
                const QString state = kind.entry + QStringLiteral(" / ") + kind.methods[size_t(m)].entry;
                walk.check(&window, state);
            }
        }
    }
}

// The result card of every kind and method.
void walkResultCards(Walk& walk)
{
    // Walks every family, kind and method by index. Every slot is filled with "3" and every
    // caption is set to its field's initial caption, so each card has the same kind of input.
    const auto& families = geometry::catalogue();
    for (int f = 0; f < int(families.size()); ++f) {
        const auto& kinds = families[size_t(f)].kinds;
        for (int k = 0; k < int(kinds.size()); ++k) {
            for (int m = 0; m < int(kinds[size_t(k)].methods.size()); ++m) {
                geometry::CardInput input;
                input.selection = geometry::selectionAt(f, k, m);
                for (geometry::SlotInput& slot : input.slotInputs)
                    slot.text = QStringLiteral("3");
                for (const geometry::FieldInfo& info : geometry::fieldTable())
                    input.captions[size_t(info.field)] = info.initialCaption;
                geometry::ResultCard card(input);
                card.show();
                walk.check(&card, kinds[size_t(k)].entry + QStringLiteral(" / ") +
                                      kinds[size_t(k)].methods[size_t(m)].entry);
            }
        }
    }
}

// Each window is built in its own block, so it is destroyed before the next one is walked.
void walkTools(Walk& walk)
{
    {
        geometry::PolygonWindow window;
        window.show();
        walk.check(&window);
    }
    {
        geometry::FormulaViewer viewer;
        viewer.show();
        auto* entries = child<QComboBox>(&viewer, QStringLiteral("combotype"));
        for (int i = 0; i < entries->count(); ++i) {
            viewer.chooseEntry(i);
            walk.check(&viewer, entries->itemText(i));
        }
    }
    {
        grapher::GrapherWindow window;
        window.show();
        auto* families = child<QComboBox>(&window, QStringLiteral("combotype"));
        for (int i = 0; i < families->count(); ++i) {
            window.selectFamily(grapher::Family(i));
            // Every family of the grapher is shown in each of the three modes, 0 to 2.
            for (int mode = 0; mode < 3; ++mode) {
                window.selectMode(grapher::Mode(mode));
                walk.check(&window, families->itemText(i) + QStringLiteral(" mode %1").arg(mode));
            }
        }
    }
    // One set of settings and openings is shared by the calculator, the board, the options dialog
    // and the editor below.
    options::Settings settings;
    options::DialogOpenings openings;
    {
        calculator::CalculatorWindow window(settings);
        window.show();
        walk.check(&window);
        window.setSchoolMode(true);
        walk.check(&window, QStringLiteral("school mode"));
    }
    {
        palette::PaletteWindow window(settings);
        window.show();
        walk.check(&window);
    }
    {
        options::OptionsDialog dialog(settings, openings);
        dialog.show();
        walk.check(&dialog);
    }
    {
        editor::EditorSession session;
        editor::TextBoardFrame frame(session, openings);
        frame.show();
        // A document is opened before the first check so the frame shows one. Then the find and
        // format dialogs are walked as children of the frame.
        frame.newtextdocument();
        walk.check(&frame);
        auto* search = frame.findChild<QAction*>(QStringLiteral("search"));
        if (search)
            search->trigger();
        // Only a find dialog that is a child of the frame is found, and the walk stops if it did
        // not open.
        if (QWidget* dialog = frame.findChild<QWidget*>(QStringLiteral("frmsearch")))
            walk.check(dialog);
        else
            qFatal("the find dialog did not open");
        frame.showFormatDialog();
        if (QWidget* dialog = frame.findChild<QWidget*>(QStringLiteral("frmlanguage")))
            walk.check(dialog);
        else
            qFatal("the format dialog did not open");
    }
}

int walkEveryWindow()
{
    // The language is set before any window is built, so every window walked speaks it.
    core::setInterfaceLanguage(qEnvironmentVariable(languageVariable));
    Walk walk;
    walkMainWindow(walk);
    walkResultCards(walk);
    walkTools(walk);
    return walk.report();
}

// ---- The parent: one child per face set ----

// A font configuration offering only the files matching `patterns` (paths
// relative to the system font folder), with the system's usual rules.
bool writeFontConfiguration(const QTemporaryDir& folder, const QStringList& patterns, QString* missing)
{
    // Each pattern is a folder plus a file pattern under the system font folder.
    // "dejavu/DejaVuSans*.ttf" looks in ".../truetype/dejavu" for "DejaVuSans*.ttf". The first
    // pattern that matches no file is reported through `missing`, and false is returned.
    const QDir system(QStringLiteral("/usr/share/fonts/truetype"));
    const QDir fonts(folder.filePath(QStringLiteral("fonts")));
    QDir().mkpath(fonts.path());
    for (const QString& pattern : patterns) {
        const QString subfolder = pattern.section(QLatin1Char('/'), 0, -2);
        const QDir from(system.filePath(subfolder));
        const QStringList files = from.entryList({pattern.section(QLatin1Char('/'), -1)}, QDir::Files);
        if (files.isEmpty()) {
            *missing = pattern;
            return false;
        }
        // The matching files are linked, not copied, into the configuration's own font folder.
        for (const QString& file : files)
            QFile::link(from.filePath(file), fonts.filePath(file));
    }
    QFile configuration(folder.filePath(QStringLiteral("fonts.conf")));
    if (!configuration.open(QIODevice::WriteOnly))
        return false;
    // The configuration names only the linked folder and a private cache, and includes the
    // system's rule files, so only the chosen fonts can be found while the usual substitution
    // rules still apply.
    QTextStream(&configuration) << "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n"
                                << "<fontconfig>\n  <dir>" << fonts.path() << "</dir>\n  <cachedir>"
                                << folder.filePath(QStringLiteral("cache")) << "</cachedir>\n"
                                << "  <include ignore_missing=\"yes\">/etc/fonts/conf.d</include>\n"
                                << "</fontconfig>\n";
    return true;
}

} // namespace

class CaptionsTest : public QObject {
    Q_OBJECT
private slots:
    // An empty pattern list writes no configuration, so the child uses the machine's fonts. An
    // empty language leaves the choice to core::setInterfaceLanguage. The Chinese face joins each
    // reduced set so that Chinese text has a face too.
    void wholeWithEachFaceSet_data()
    {
        QTest::addColumn<QStringList>("patterns");
        QTest::addColumn<QString>("language");
        const QString cjk = QStringLiteral("wqy/wqy-microhei.ttc");
        // The machine's own fonts and the substitutes the program names.
        QTest::newRow("installed fonts") << QStringList() << QString();
        // Each interface language with the machine's fonts.
        QTest::newRow("installed fonts, English") << QStringList() << QStringLiteral("en");
        QTest::newRow("installed fonts, Simplified Chinese") << QStringList() << QStringLiteral("zh_CN");
        QTest::newRow("DejaVu Sans with its condensed face")
            << QStringList{QStringLiteral("dejavu/DejaVuSans*.ttf"), cjk} << QString();
        QTest::newRow("DejaVu Sans without its condensed face")
            << QStringList{QStringLiteral("dejavu/DejaVuSans.ttf"),
                           QStringLiteral("dejavu/DejaVuSans-Bold.ttf"), cjk}
            << QString();
        QTest::newRow("Liberation Sans")
            << QStringList{QStringLiteral("liberation2/LiberationSans-*.ttf"), cjk} << QString();
        QTest::newRow("WenQuanYi Micro Hei only") << QStringList{cjk} << QString();
    }

    // Runs this same executable as a child with the walk variable set and the offscreen platform.
    // The font configuration is set only for a reduced face set, and a missing font file skips the
    // row.
    void wholeWithEachFaceSet()
    {
        QFETCH(const QStringList, patterns);
        QFETCH(const QString, language);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(walkVariable), QStringLiteral("1"));
        environment.insert(QString::fromLatin1(languageVariable), language);
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        if (!patterns.isEmpty()) {
            QString missing;
            if (!writeFontConfiguration(folder, patterns, &missing))
                QSKIP(qPrintable(QStringLiteral("font files %1 are not installed").arg(missing)));
            environment.insert(QStringLiteral("FONTCONFIG_FILE"),
                               folder.filePath(QStringLiteral("fonts.conf")));
        }
        QProcess walk;
        walk.setProcessEnvironment(environment);
        walk.start(QCoreApplication::applicationFilePath(), {});
        // The full walk may take up to four minutes.
        QVERIFY(walk.waitForFinished(240000));
        // One line per cut text: window / control: text, face, box, selection.
        const QString cut = QString::fromUtf8(walk.readAllStandardOutput());
        // Every cut shows up in the test log, even when the row fails.
        for (const QString& line : cut.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            qWarning().noquote() << line;
        // The row passes only when the child ends normally with exit code 0, meaning nothing was
        // cut. Otherwise the last 2000 characters of its error output explain the failure.
        QVERIFY2(walk.exitStatus() == QProcess::NormalExit && walk.exitCode() == 0,
                 qPrintable(QString::fromUtf8(walk.readAllStandardError()).right(2000)));
    }
};

int main(int argc, char** argv)
{
    // The application is built before the choice is made, because the walk and the tests both need
    // it.
    QApplication application(argc, argv);
    if (qEnvironmentVariableIsSet(walkVariable))
        return walkEveryWindow();
    CaptionsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_app_captions.moc"

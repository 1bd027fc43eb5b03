/*
 * Holds the suite's one table of tools and the functions that read it: each row gives a tool its
 * Tools menu item, shortcut, optional launcher place and keyboard position, command-line name,
 * about screen, recovery reader and a factory that builds its window. MainWindow builds menus,
 * launchers and tab order from the rows, and the command-line helpers list and look up rows by
 * name. Factories receive the ToolWindows, the row and a closed callback; all but the palette's
 * route through wired(), which connects that callback and the about screen.
 */
#include "app/tooltable.h"

#include "app/aboutscreen.h"
#include "app/toolwindows.h"
#include "calculator/ui/calculatorwindow.h"
#include "editor/logic/textrecovery.h"
#include "editor/ui/textboardframe.h"
#include "geometry/ui/polygonwindow.h"
#include "grapher/ui/grapherwindow.h"
#include "options/ui/optionsdialog.h"
#include "palette/ui/drawingrecovery.h"
#include "palette/ui/palettewindow.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>
#include <array>

namespace app {
namespace {

// Wires a made window to the suite: its closing, and its Help menu's about
// screen (modal over it) when the row names one.
template <class Window> Window* wired(Window* window, const ToolRow& row, const std::function<void()>& closed)
{
    // The window type must have a closed signal; the callback runs on each emission.
    QObject::connect(window, &Window::closed, closed);
    // The requires-expression lets a window type without aboutRequested compile; for it no about
    // screen is connected even when the row names one.
    if constexpr (requires { &Window::aboutRequested; }) {
        if (const std::optional<AboutKind> kind = row.about)
            QObject::connect(window, &Window::aboutRequested, window, [window, kind] {
                auto* screen = new AboutScreen(*kind, window);
                screen->open();
            });
    }
    return window;
}

QWidget* createRegularPolygon(ToolWindows&, const ToolRow& row, const std::function<void()>& closed)
{
    return wired(new geometry::PolygonWindow, row, closed);
}

QWidget* createFunctionGrapher(ToolWindows&, const ToolRow& row, const std::function<void()>& closed)
{
    return wired(new grapher::GrapherWindow, row, closed);
}

QWidget* createTextBoard(ToolWindows& tools, const ToolRow& row, const std::function<void()>& closed)
{
    // The text board shares the editor session and dialog openings held by ToolWindows and is
    // given the suite's recovery store.
    auto* window = new editor::TextBoardFrame(tools.editorSession(), tools.dialogOpenings());
    window->setRecovery(tools.recovery());
    return wired(window, row, closed);
}

QWidget* createCalculator(ToolWindows& tools, const ToolRow& row, const std::function<void()>& closed)
{
    // Both lambdas below capture tools by reference, so the ToolWindows must outlive the
    // calculator window.
    auto* window = new calculator::CalculatorWindow(tools.settings(), tools.calculatorSchool());
    // The tape goes to the editor as a new document, through the editor's frame.
    QObject::connect(window, &calculator::CalculatorWindow::tapeToEditor, [&tools](const QString& text) {
        // Goes through tools.open for Notepad; if what it returns is not a TextBoardFrame the tape
        // text is dropped.
        if (auto* frame = qobject_cast<editor::TextBoardFrame*>(tools.open(Tool::Notepad)))
            frame->newDocumentWithText(text);
    });
    QObject::connect(window, &calculator::CalculatorWindow::optionsRequested,
                     [&tools] { tools.openOptions(options::Tab::Calculator); });
    return wired(window, row, closed);
}

// Exit and the close box only hide the board: it lives through the run.
QWidget* createPalette(ToolWindows& tools, const ToolRow&, const std::function<void()>&)
{
    // The row and the closed callback are not used, so the palette never reports closing through
    // that callback.
    auto* board = new palette::PaletteWindow(tools.settings());
    board->setRecovery(tools.recovery());
    QObject::connect(board, &palette::PaletteWindow::optionsRequested,
                     [&tools] { tools.openOptions(options::Tab::Palette); });
    return board;
}

std::optional<QString> recoveredText(const core::RecoveryCopy& copy)
{
    // A copy readTextCopy can read is offered as the translated "Notepad: %1" line with the
    // document's caption; otherwise nullopt.
    if (const std::optional<editor::TextRecovery> text = editor::readTextCopy(copy))
        return QCoreApplication::translate("app::ToolTable", "Notepad: %1").arg(text->caption);
    return std::nullopt;
}

std::optional<QString> recoveredDrawing(const core::RecoveryCopy& copy)
{
    // Drawing copies carry no name, so every readable one is offered under the same caption.
    if (palette::readDrawingCopy(copy))
        return QCoreApplication::translate("app::ToolTable", "Palette: the drawing");
    return std::nullopt;
}

} // namespace

std::span<const ToolRow> toolTable()
{
    using G = LauncherGroup;
    using K = KeyboardRun;
    // Built once on first call as a static array, so the returned span stays valid for the whole
    // run. Places are in twips: the Notepad and Calculator launchers share the top 5520, at 1320
    // and 3390, each 1905 wide, leaving 165 between them.
    static const std::array rows = {
        ToolRow{Tool::Notepad,
                QStringLiteral("mdifrmtextboard"),
                QStringLiteral("textboard"),
                QStringLiteral(QT_TRANSLATE_NOOP("app::ToolTable", "Notepad(&N)...")),
                QKeySequence(Qt::CTRL | Qt::Key_N),
                {},
                // Bottom of the centre.
                LauncherPlace{QStringLiteral("calltextboard"),
                              QStringLiteral(QT_TRANSLATE_NOOP("app::ToolTable", "Notepad(&N)")), 1320, 5520,
                              1905, 330, 9, G::BottomCentre},
                {K::AfterInput, 0},
                CommandName{QStringLiteral("editor"), 2, ToolFiles::Texts,
                            QStringLiteral("Open the text editor with the files named.")},
                AboutKind::Notepad,
                recoveredText,
                createTextBoard},
        ToolRow{Tool::Calculator,
                QStringLiteral("frmCalculator"),
                QStringLiteral("calculator"),
                QStringLiteral(QT_TRANSLATE_NOOP("app::ToolTable", "Calculator(&L)...")),
                QKeySequence(Qt::CTRL | Qt::Key_L),
                {},
                LauncherPlace{QStringLiteral("callcalculator"),
                              QStringLiteral(QT_TRANSLATE_NOOP("app::ToolTable", "Calculator(&L)")), 3390,
                              5520, 1905, 330, 9, G::BottomCentre},
                {K::AfterInput, 1},
                CommandName{QStringLiteral("calculator"), 1},
                {},
                nullptr,
                createCalculator},
        ToolRow{Tool::Palette,
                QStringLiteral("frmPalette"),
                QStringLiteral("palette"),
                QStringLiteral(QT_TRANSLATE_NOOP("app::ToolTable", "Palette(&E)...")),
                QKeySequence(Qt::CTRL | Qt::Key_E),
                {},
                // Under the figure panel.
                LauncherPlace{QStringLiteral("callpalette"),
                              QStringLiteral(QT_TRANSLATE_NOOP("app::ToolTable", "Palette(&E)")), 8730, 2220,
                              870, 330, 8.25, G::UnderPanel},
                {K::AfterInput, 3},
                CommandName{QStringLiteral("board"), 3, ToolFiles::OnePicture,
                            QStringLiteral("Open the drawing board with the picture named.")},
                {},
                recoveredDrawing,
                createPalette},
        ToolRow{Tool::RegularPolygon,
                QStringLiteral("frmRPC"),
                QStringLiteral("rpc"),
                QStringLiteral(QT_TRANSLATE_NOOP("app::ToolTable", "Regular Polygon Calculator(&R)...")),
                QKeySequence(Qt::CTRL | Qt::Key_R),
                QStringLiteral("line3n"),
                // Left column, between the plane and solid family launchers.
                LauncherPlace{QStringLiteral("SGregularpolygon"),
                              QStringLiteral(QT_TRANSLATE_NOOP("app::ToolTable",
                                                               "       Regular                Polygon")),
                              60, 1770, 1035, 540, 7.5, G::LeftColumn},
                {K::LeftColumn},
                {},
                {},
                nullptr,
                createRegularPolygon},
        ToolRow{
            Tool::FunctionGrapher,
            QStringLiteral("frmFG"),
            QStringLiteral("fgc"),
            QStringLiteral(QT_TRANSLATE_NOOP("app::ToolTable", "Function Grapher(&G)...")),
            QKeySequence(Qt::CTRL | Qt::Key_G),
            {},
            LauncherPlace{QStringLiteral("SGfunctiongraph"),
                          QStringLiteral(QT_TRANSLATE_NOOP("app::ToolTable", "     Function     Grapher")),
                          60, 2370, 1035, 540, 7.5, G::LeftColumn},
            {K::LeftColumn},
            CommandName{QStringLiteral("grapher"), 0},
            AboutKind::Grapher,
            nullptr,
            createFunctionGrapher},
    };
    return rows;
}

const ToolRow& toolRow(Tool tool)
{
    // Linear search; a Tool with no row reaches Q_UNREACHABLE, so callers must pass a tool the
    // table lists.
    for (const ToolRow& row : toolTable())
        if (row.tool == tool)
            return row;
    Q_UNREACHABLE();
}

std::vector<const ToolRow*> commandLineTools()
{
    std::vector<const ToolRow*> named;
    // Rows without a CommandName, Regular Polygon here, are left out; sorting by listed gives
    // grapher 0, calculator 1, editor 2, board 3.
    for (const ToolRow& row : toolTable())
        if (row.command)
            named.push_back(&row);
    std::sort(named.begin(), named.end(),
              [](const ToolRow* a, const ToolRow* b) { return a->command->listed < b->command->listed; });
    return named;
}

const ToolRow* namedTool(const QString& name)
{
    // Exact, case-sensitive match on the command name; nullptr when no row fits.
    for (const ToolRow& row : toolTable())
        if (row.command && row.command->name == name)
            return &row;
    return nullptr;
}

QString toolNameList()
{
    QStringList names;
    for (const ToolRow* row : commandLineTools())
        names << row->command->name;
    // The last name is split off so the rows shown read "grapher, calculator, editor or board";
    // takeLast needs at least one named tool.
    const QString last = names.takeLast();
    return names.join(QStringLiteral(", ")) + QStringLiteral(" or ") + last;
}

} // namespace app

#include "app/tooltable.h"

#include "app/aboutscreen.h"
#include "app/toolwindows.h"
#include "calculator/ui/calculatorwindow.h"
#include "editor/ui/textboardframe.h"
#include "geometry/ui/polygonwindow.h"
#include "grapher/ui/grapherwindow.h"
#include "options/ui/optionsdialog.h"
#include "palette/ui/palettewindow.h"

#include <array>

namespace app {
namespace {

QWidget* createRegularPolygon(ToolWindows&, const std::function<void()>& closed)
{
    auto* window = new geometry::PolygonWindow;
    QObject::connect(window, &geometry::PolygonWindow::closed, closed);
    return window;
}

// The about screen of a tool, modal over it.
template <class Window> void showAboutFrom(Window* window, AboutKind kind)
{
    QObject::connect(window, &Window::aboutRequested, window, [window, kind] {
        auto* screen = new AboutScreen(kind, window);
        screen->open();
    });
}

QWidget* createFunctionGrapher(ToolWindows&, const std::function<void()>& closed)
{
    auto* window = new grapher::GrapherWindow;
    QObject::connect(window, &grapher::GrapherWindow::closed, closed);
    showAboutFrom(window, AboutKind::Grapher);
    return window;
}

QWidget* createTextBoard(ToolWindows& tools, const std::function<void()>& closed)
{
    auto* window = new editor::TextBoardFrame(tools.editorSession(), tools.dialogOpenings());
    window->setRecovery(tools.recovery());
    QObject::connect(window, &editor::TextBoardFrame::closed, closed);
    showAboutFrom(window, AboutKind::Notepad);
    return window;
}

QWidget* createCalculator(ToolWindows& tools, const std::function<void()>& closed)
{
    auto* window = new calculator::CalculatorWindow(tools.settings());
    QObject::connect(window, &calculator::CalculatorWindow::closed, closed);
    QObject::connect(window, &calculator::CalculatorWindow::optionsRequested,
                     [&tools] { tools.openOptions(options::Tab::Calculator); });
    return window;
}

QWidget* createPalette(ToolWindows& tools, const std::function<void()>&)
{
    return &tools.paletteWindow();
}

} // namespace

std::span<const ToolRow> toolTable()
{
    using G = LauncherGroup;
    static const std::array rows = {
        ToolRow{Tool::Notepad,
                QStringLiteral("mdifrmtextboard"),
                QStringLiteral("textboard"),
                QStringLiteral("Notepad(&N)..."),
                QKeySequence(Qt::CTRL | Qt::Key_N),
                {},
                // Bottom of the centre.
                LauncherPlace{QStringLiteral("calltextboard"), QStringLiteral("Notepad(&N)"), 1320, 5520,
                              1905, 330, 9, G::BottomCentre},
                createTextBoard},
        ToolRow{Tool::Calculator,
                QStringLiteral("frmCalculator"),
                QStringLiteral("calculator"),
                QStringLiteral("Calculator(&L)..."),
                QKeySequence(Qt::CTRL | Qt::Key_L),
                {},
                LauncherPlace{QStringLiteral("callcalculator"), QStringLiteral("Calculator(&L)"), 3390, 5520,
                              1905, 330, 9, G::BottomCentre},
                createCalculator},
        ToolRow{Tool::Palette,
                QStringLiteral("frmPalette"),
                QStringLiteral("palette"),
                QStringLiteral("Palette(&E)..."),
                QKeySequence(Qt::CTRL | Qt::Key_E),
                {},
                // Under the figure panel.
                LauncherPlace{QStringLiteral("callpalette"), QStringLiteral("Palette(&E)"), 8730, 2220, 870,
                              330, 8.25, G::UnderPanel},
                createPalette},
        ToolRow{Tool::RegularPolygon, QStringLiteral("frmRPC"), QStringLiteral("rpc"),
                QStringLiteral("Regular Polygon Calculator(&R)..."), QKeySequence(Qt::CTRL | Qt::Key_R),
                QStringLiteral("line3n"),
                // Left column, between the plane and solid family launchers.
                LauncherPlace{QStringLiteral("SGregularpolygon"),
                              QStringLiteral("       Regular                Polygon"), 60, 1770, 1035, 540,
                              7.5, G::LeftColumn},
                createRegularPolygon},
        ToolRow{Tool::FunctionGrapher,
                QStringLiteral("frmFG"),
                QStringLiteral("fgc"),
                QStringLiteral("Function Grapher(&G)..."),
                QKeySequence(Qt::CTRL | Qt::Key_G),
                {},
                LauncherPlace{QStringLiteral("SGfunctiongraph"), QStringLiteral("     Function     Grapher"),
                              60, 2370, 1035, 540, 7.5, G::LeftColumn},
                createFunctionGrapher},
    };
    return rows;
}

const ToolRow& toolRow(Tool tool)
{
    for (const ToolRow& row : toolTable())
        if (row.tool == tool)
            return row;
    Q_UNREACHABLE();
}

} // namespace app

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
    static const std::array rows = {
        ToolRow{QStringLiteral("frmRPC"), &Launchers::SGregularpolygon, &MenuActions::rpc, 0,
                createRegularPolygon},
        ToolRow{QStringLiteral("frmFG"), &Launchers::SGfunctiongraph, &MenuActions::fgc, 1,
                createFunctionGrapher},
        ToolRow{QStringLiteral("mdifrmtextboard"), &Launchers::calltextboard, &MenuActions::textboard, -1,
                createTextBoard},
        ToolRow{QStringLiteral("frmCalculator"), &Launchers::callcalculator, &MenuActions::calculator, -1,
                createCalculator},
        ToolRow{QStringLiteral("frmPalette"), &Launchers::callpalette, &MenuActions::palette, -1,
                createPalette},
    };
    return rows;
}

std::span<const LauncherRow> launcherTable()
{
    static const std::array rows = {
        // Left column, between the plane and solid family launchers.
        LauncherRow{&Launchers::SGregularpolygon, QStringLiteral("SGregularpolygon"),
                    QStringLiteral("       Regular                Polygon"), 60, 1770, 1035, 540, 7.5},
        LauncherRow{&Launchers::SGfunctiongraph, QStringLiteral("SGfunctiongraph"),
                    QStringLiteral("     Function     Grapher"), 60, 2370, 1035, 540, 7.5},
        // Under the figure panel.
        LauncherRow{&Launchers::callfocus, QStringLiteral("callfocus"), QStringLiteral("Focus(&F)"), 5445,
                    2220, 840, 330, 8.25},
        LauncherRow{&Launchers::callpalette, QStringLiteral("callpalette"), QStringLiteral("Palette(&E)"),
                    8730, 2220, 870, 330, 8.25},
        // Along the bottom of the results.
        LauncherRow{&Launchers::callformula, QStringLiteral("callformula"), QStringLiteral("Formula"), 5400,
                    5595, 4200, 270, 9},
        // Bottom of the centre.
        LauncherRow{&Launchers::calltextboard, QStringLiteral("calltextboard"), QStringLiteral("Notepad(&N)"),
                    1320, 5520, 1905, 330, 9},
        LauncherRow{&Launchers::callcalculator, QStringLiteral("callcalculator"),
                    QStringLiteral("Calculator(&L)"), 3390, 5520, 1905, 330, 9},
    };
    return rows;
}

} // namespace app

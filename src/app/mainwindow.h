#pragma once
// frmmain: the geometry calculator's window frame — menus, tool launchers,
// background — with the geometry panel built into its client area.
#include "options/ui/mainwindowsettings.h"

#include <QMainWindow>
#include <memory>

class QAction;
class QFrame;
class QImage;
class QMenu;

namespace core {
class ClickLabel;
}
namespace geometry {
class GeometryPanel;
}

namespace app {

class ToolWindows;

// The main window's menu items, one member per item name.
struct MenuActions {
    // Edit(&E)
    QAction* cut = nullptr;
    QAction* copy = nullptr;
    QAction* paste = nullptr;
    QAction* remove = nullptr; // item "delete"
    QAction* clear = nullptr;
    QAction* calculate = nullptr;
    // Tools(&T)
    QAction* textboard = nullptr;
    QAction* calculator = nullptr;
    QAction* palette = nullptr;
    QAction* rpc = nullptr;
    QAction* fgc = nullptr;
    QAction* focus = nullptr;
    QAction* options = nullptr;
    // Help(&H)
    QAction* formulafor = nullptr;
    QAction* about = nullptr;
};

// The main window's launcher labels that are not figure families.
struct Launchers {
    core::ClickLabel* SGregularpolygon = nullptr;
    core::ClickLabel* SGfunctiongraph = nullptr;
    core::ClickLabel* callfocus = nullptr;
    core::ClickLabel* callpalette = nullptr;
    core::ClickLabel* callformula = nullptr;
    core::ClickLabel* calltextboard = nullptr;
    core::ClickLabel* callcalculator = nullptr;
};

class MainWindow : public QMainWindow, public options::MainWindowSettings {
    Q_OBJECT
public:
    explicit MainWindow(ToolWindows& tools, QWidget* parent = nullptr);
    ~MainWindow() override;

    // The load handler: background, figure, flags, first selection, fonts.
    void load();

    // Opens the options dialog on its "Main Menu" tab.
    void optionss();

    const MenuActions& actions() const { return actions_; }
    const Launchers& launchers() const { return launchers_; }

    // What the options dialog changes on this window.
    void setBackgroundPicture(const QImage& picture) override;
    void setSlotAlignment(options::SlotAlignment alignment) override;

    // A tool launcher's highlight while its window is open: text colour and
    // its marker line lle(marker).
    void highlightToolLauncher(core::ClickLabel* launcher, int marker, bool open);

private:
    void createMenus();
    void createLaunchers();
    void createConnections();
    void setKeyboardOrder();
    void loadBackground();

    void showFocus();
    void showFormulas();
    void showAbout();

    QAction* addAction(QMenu* menu, const QString& name, const QString& caption,
                       const QKeySequence& shortcut = {});
    void addSeparator(QMenu* menu, const QString& name);

    ToolWindows& tools_;
    QWidget* client_;
    MenuActions actions_;
    Launchers launchers_;
    QFrame* toolMarkers_[2] = {};
    std::unique_ptr<geometry::GeometryPanel> panel_;
};

} // namespace app

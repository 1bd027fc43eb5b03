#pragma once
// frmmain: the geometry calculator's window frame — menus, tool launchers,
// background — with the geometry panel built into its client area.
#include "app/tooltable.h"
#include "options/ui/mainwindowsettings.h"

#include <QMainWindow>
#include <map>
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

// The main window's menu items that open no tool window, one member per item
// name (the tools' items come from the tool table).
struct MenuActions {
    // Edit(&E)
    QAction* cut = nullptr;
    QAction* copy = nullptr;
    QAction* paste = nullptr;
    QAction* remove = nullptr; // item "delete"
    QAction* clear = nullptr;
    QAction* calculate = nullptr;
    // Tools(&T), below the tools
    QAction* focus = nullptr;
    QAction* working = nullptr; // the geometry working window
    QAction* options = nullptr;
    // Help(&H)
    QAction* formulafor = nullptr;
    QAction* about = nullptr;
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
    // A tool's Tools menu item, and its launcher (nullptr when it has none).
    QAction* toolAction(Tool tool) const { return toolActions_.at(tool); }
    core::ClickLabel* toolLauncher(Tool tool) const;

    // What the options dialog changes on this window.
    void setBackgroundPicture(const QImage& picture) override;
    void setSlotAlignment(options::SlotAlignment alignment) override;

protected:
    void changeEvent(QEvent* event) override;

private:
    // Sets every caption again in the interface language.
    void retranslate();
    void createMenus();
    // The launcher labels, by the group whose captions narrow together.
    std::map<LauncherGroup, QList<QWidget*>> createLaunchers();
    void createConnections();
    void setKeyboardOrder();
    void loadBackground();
    // A left-column tool launcher's highlight while its window is open: text
    // colour and its marker line.
    void highlightToolLauncher(Tool tool, bool open);

    void showFocus();
    void showFormulas();
    void showAbout();

    void addSeparator(QMenu* menu, const QString& name);

    ToolWindows& tools_;
    QWidget* client_;
    MenuActions actions_;
    std::map<Tool, QAction*> toolActions_;
    std::map<Tool, core::ClickLabel*> toolLaunchers_;
    std::map<Tool, QFrame*> toolMarkers_;
    core::ClickLabel* callfocus = nullptr;
    core::ClickLabel* callformula = nullptr;
    core::ClickLabel* callworking = nullptr;
    std::unique_ptr<geometry::GeometryPanel> panel_;
    QMenu* editMenu_ = nullptr;
    QMenu* toolsMenu_ = nullptr;
    QMenu* helpMenu_ = nullptr;
    std::map<LauncherGroup, QList<QWidget*>> launcherGroups_;
};

} // namespace app

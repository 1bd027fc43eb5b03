#pragma once
// frmmain: the geometry calculator's window frame — menus, tool launchers,
// background — with the geometry panel built into its client area.
#include <QHash>
#include <QMainWindow>
#include <memory>

class QAction;
class QFrame;
class QLabel;
class QMenu;

namespace core {
class ClickLabel;
}
namespace geometry {
class GeometryPanel;
}

namespace app {

class ToolWindows;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(ToolWindows& tools, QWidget* parent = nullptr);
    ~MainWindow() override;

    // The load handler: background, figure, flags, first selection, fonts.
    void load();

    // Opens the options dialog (a later tool); does nothing yet.
    void optionss();

    geometry::GeometryPanel* panel() const { return panel_.get(); }
    QAction* action(const QString& name) const { return actions_.value(name); }

    // A tool launcher's highlight while its window is open (SGregularpolygon
    // with lle(0), SGfunctiongraph with lle(1)).
    void highlightToolLauncher(int index, bool open);

private:
    void createMenus();
    void createLaunchers();
    void createConnections();
    void loadBackground();

    void showRegularPolygon();
    void showFocus();
    void showFormulas();
    void showAbout();

    QAction* addAction(QMenu* menu, const QString& name, const QString& caption, const QKeySequence& shortcut = {});
    void addSeparator(QMenu* menu, const QString& name);
    core::ClickLabel* launcher(const QString& name, const QString& caption, int left, int top, int width, int height,
                               qint32 background);

    ToolWindows& tools_;
    QWidget* client_;
    QHash<QString, QAction*> actions_;
    core::ClickLabel* toolLaunchers_[2] = {};
    QFrame* toolMarkers_[2] = {};
    QHash<QString, core::ClickLabel*> launchers_;
    std::unique_ptr<geometry::GeometryPanel> panel_;
};

} // namespace app

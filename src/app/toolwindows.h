#pragma once
// The tool windows of the suite and what they share: each tool window exists
// at most once (showing an open tool brings it forward; a closed tool is
// created anew the next time), and the stores live here for the whole run.
#include "editor/logic/session.h"
#include "options/logic/settings.h"

#include <QHash>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>

namespace core {
class RecoveryStore;
}
namespace options {
class OptionsDialog;
enum class Tab;
} // namespace options
namespace palette {
class PaletteWindow;
}

namespace app {

class MainWindow;
struct ToolRow;

class ToolWindows {
public:
    ToolWindows() = default;
    ToolWindows(const ToolWindows&) = delete;
    ToolWindows& operator=(const ToolWindows&) = delete;
    // Windows that are only hidden (the drawing board, an options dialog made
    // for its Eraser box) go with the suite.
    ~ToolWindows();

    // Shows the open window named `name`, or creates it with `create`.
    // Returns the window and whether it was created now.
    std::pair<QWidget*, bool> show(const QString& name, const std::function<QWidget*()>& create);
    QWidget* find(const QString& name) const;

    // Opens the tool of a row from the main window `from`: highlights its
    // launcher while it is open (restored on close while the main window exists).
    QWidget* open(const ToolRow& row, MainWindow* from);

    // The main window while it is open (tools write to it only then).
    void setMainWindow(MainWindow* window) { main_ = window; }
    MainWindow* mainWindow() const { return main_; }

    // The options dialog opened by a window on that window's tab.
    void openOptions(options::Tab tab);
    // The options dialog and the drawing board, made hidden when they do not
    // exist yet (the board reads the dialog's Eraser box; the dialog's slider
    // sets the board's pen width).
    options::OptionsDialog& optionsDialog();
    palette::PaletteWindow& paletteWindow();

    options::Settings& settings() { return settings_; }
    options::DialogOpenings& dialogOpenings() { return openings_; }
    editor::EditorSession& editorSession() { return editorSession_; }
    // Where the editor and the drawing board keep recovery copies (none in
    // windows made without one).
    void setRecovery(core::RecoveryStore* store) { recovery_ = store; }
    core::RecoveryStore* recovery() const { return recovery_; }

private:
    QHash<QString, QPointer<QWidget>> windows_;
    QPointer<MainWindow> main_;
    options::Settings settings_;
    options::DialogOpenings openings_;
    editor::EditorSession editorSession_;
    core::RecoveryStore* recovery_ = nullptr;
};

} // namespace app

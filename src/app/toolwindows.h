#pragma once
// The tool windows of the suite and what they share: each tool window exists
// at most once (showing an open tool brings it forward; a closed tool is
// created anew the next time), and the stores live here for the whole run.
#include "app/tooltable.h"
#include "calculator/logic/school.h"
#include "editor/logic/session.h"
#include "options/logic/settings.h"

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <map>

namespace core {
class RecoveryStore;
}
namespace options {
class OptionsDialog;
enum class Tab;
} // namespace options

namespace app {

class MainWindow;

class ToolWindows : public QObject {
    Q_OBJECT
public:
    ToolWindows() = default;
    // Windows that are only hidden (the drawing board, an options dialog made
    // by a test) go with the suite.
    ~ToolWindows() override;

    // Shows the tool's window, creating it when it is not open. Returns it.
    QWidget* open(Tool tool);
    // The tool's window while it exists.
    QWidget* find(Tool tool) const;

    // The main window while it is open (tools write to it only then).
    void setMainWindow(MainWindow* window);

    // The options dialog opened by a window on that window's tab.
    void openOptions(options::Tab tab);
    // The options dialog, made hidden when it does not exist yet.
    options::OptionsDialog& optionsDialog();

    options::Settings& settings() { return settings_; }
    options::DialogOpenings& dialogOpenings() { return openings_; }
    editor::EditorSession& editorSession() { return editorSession_; }
    // The calculator's school mode: the switch, tape, memory and Ans of the run.
    calculator::SchoolSession& calculatorSchool() { return calculatorSchool_; }
    // Where the editor and the drawing board keep recovery copies (none in
    // windows made without one).
    void setRecovery(core::RecoveryStore* store) { recovery_ = store; }
    core::RecoveryStore* recovery() const { return recovery_; }

Q_SIGNALS:
    // A tool's window was made and shown / has closed.
    void opened(app::Tool tool);
    void closed(app::Tool tool);

private:
    std::map<Tool, QPointer<QWidget>> windows_;
    QPointer<options::OptionsDialog> options_;
    QPointer<MainWindow> main_;
    options::Settings settings_;
    options::DialogOpenings openings_;
    editor::EditorSession editorSession_;
    calculator::SchoolSession calculatorSchool_;
    core::RecoveryStore* recovery_ = nullptr;
};

} // namespace app

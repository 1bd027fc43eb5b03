#pragma once
// Keeps the user's unsaved work through the end of the program and past an
// abrupt one: asks about unsaved work before the last window closes (the
// drawing board may hold a drawing while hidden) and before the desktop
// session ends; at the end removes the recovery copies, unless work remains
// that nobody was asked about; at start offers back what an abrupt end of an
// earlier run left behind.
#include <QObject>
#include <vector>

class QWidget;

namespace core {
class RecoveryStore;
class WorkInProgress;
} // namespace core

namespace app {

class MainWindow;
class ToolWindows;

class WorkGuard : public QObject {
    Q_OBJECT
public:
    WorkGuard(ToolWindows& tools, core::RecoveryStore& store, QObject* parent = nullptr);

    // Asks about every piece of unsaved work, tool by tool in the order of
    // the tool table (each editor document, then the drawing); false when the
    // user cancelled or a save did not happen.
    bool settleAll();
    // The program is ending.
    void programEnding();
    // Offers back the work of runs that ended abruptly; each tool takes back
    // the copies it wrote (documents open in the editor, a drawing on the
    // board).
    void offerRecovery(MainWindow* main);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool endsProgram(const QWidget* closing) const;
    // The tool windows that exist and hold work, in the order of the tool table.
    std::vector<core::WorkInProgress*> openWork() const;

    ToolWindows& tools_;
    core::RecoveryStore& store_;
    bool asking_ = false;
};

} // namespace app

#pragma once
// The running suite: the start-up window, then the main window; the tool
// windows that outlive it.
#include "app/launchrequest.h"
#include "app/mainwindow.h"
#include "app/startupwindow.h"
#include "app/toolwindows.h"

#include <QObject>
#include <QPointer>
#include <memory>

namespace core {
class RecoveryStore;
}

namespace app {

class WorkGuard;

class Suite : public QObject {
    Q_OBJECT
public:
    Suite();
    ~Suite() override;

    // Loads and shows the start-up window; its first tick shows the main
    // window, which then offers back the work a run that ended abruptly left.
    void start();
    // Opens the tool of a request with its files in front of the main
    // window, as its launcher would; before the main window is shown, right
    // after it appears.
    void open(const LaunchRequest& request);

    StartupWindow* startupWindow() const { return startup_; }
    MainWindow* mainWindow() const { return main_; }
    ToolWindows& tools() { return tools_; }
    core::RecoveryStore* recovery() const { return recovery_.get(); }
    WorkGuard* workGuard() const { return guard_.get(); }

signals:
    void mainWindowShown();

private:
    void showMainWindow();
    void openNow(const LaunchRequest& request);

    std::unique_ptr<core::RecoveryStore> recovery_;
    ToolWindows tools_;
    std::unique_ptr<WorkGuard> guard_;
    QPointer<StartupWindow> startup_;
    QPointer<MainWindow> main_;
    QList<LaunchRequest> pending_;
    bool mainShown_ = false;
};

} // namespace app

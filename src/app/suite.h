#pragma once
// The running suite: the start-up window, then the main window; the tool
// windows that outlive it.
#include "app/mainwindow.h"
#include "app/startupwindow.h"
#include "app/toolwindows.h"

#include <QObject>
#include <QPointer>

namespace app {

class Suite : public QObject {
    Q_OBJECT
public:
    Suite();
    ~Suite() override;

    // Loads and shows the start-up window; its first tick shows the main window.
    void start();

    StartupWindow* startupWindow() const { return startup_; }
    MainWindow* mainWindow() const { return main_; }
    ToolWindows& tools() { return tools_; }

signals:
    void mainWindowShown();

private:
    void showMainWindow();

    ToolWindows tools_;
    QPointer<StartupWindow> startup_;
    QPointer<MainWindow> main_;
};

} // namespace app

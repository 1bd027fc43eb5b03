#include "app/suite.h"

#include "app/freememory.h"
#include "app/mainwindow.h"
#include "app/startupwindow.h"
#include "app/tooltable.h"
#include "app/workguard.h"
#include "core/logic/recovery.h"
#include "core/ui/fonts.h"
#include "core/ui/workinprogress.h"

#include <QTimer>

namespace app {

Suite::Suite()
{
    core::installFontSubstitutes();
}

Suite::~Suite() = default;

void Suite::start()
{
    recovery_ = std::make_unique<core::RecoveryStore>(core::defaultRecoveryRoot());
    tools_.setRecovery(recovery_.get());
    guard_ = std::make_unique<WorkGuard>(tools_, *recovery_);
    startup_ = new StartupWindow;
    connect(startup_, &StartupWindow::finished, this, &Suite::showMainWindow);
    startup_->show();
}

void Suite::showMainWindow()
{
    main_ = new MainWindow(tools_);
    main_->load();
    main_->show();
    mainShown_ = true;
    emit mainWindowShown();
    for (const LaunchRequest& request : std::exchange(pending_, {}))
        openNow(request);
    QTimer::singleShot(0, this, [this] {
        if (guard_ && main_)
            guard_->offerRecovery(main_);
    });
    // What the start-up window and the decoding of the pictures left free
    // goes back to the system once they are gone.
    QTimer::singleShot(0, this, [] { returnFreeMemory(); });
}

void Suite::open(const LaunchRequest& request)
{
    if (mainShown_)
        openNow(request);
    else
        pending_ << request;
}

void Suite::openNow(const LaunchRequest& request)
{
    const std::optional<Tool> tool = request.tool;
    if (!tool) {
        // Only the main window: brought forward while it is open.
        if (main_) {
            main_->raise();
            main_->activateWindow();
        }
        return;
    }
    if (auto* work = dynamic_cast<core::WorkInProgress*>(tools_.open(*tool)))
        work->openFiles(request.files);
}

} // namespace app

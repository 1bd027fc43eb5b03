#include "app/suite.h"

#include "app/mainwindow.h"
#include "app/startupwindow.h"
#include "core/ui/fonts.h"

namespace app {

Suite::Suite()
{
    core::installFontSubstitutes();
}

Suite::~Suite() = default;

void Suite::start()
{
    startup_ = new StartupWindow;
    connect(startup_, &StartupWindow::finished, this, &Suite::showMainWindow);
    startup_->show();
}

void Suite::showMainWindow()
{
    main_ = new MainWindow(tools_);
    main_->load();
    main_->show();
    emit mainWindowShown();
}

} // namespace app

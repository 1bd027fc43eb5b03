#include "app/toolwindows.h"

#include "app/mainwindow.h"
#include "app/tooltable.h"

namespace app {

std::pair<QWidget*, bool> ToolWindows::show(const QString& name, const std::function<QWidget*()>& create)
{
    if (QWidget* open = find(name)) {
        if (open->isMinimized())
            open->showNormal();
        open->show();
        open->raise();
        open->activateWindow();
        return {open, false};
    }
    QWidget* window = create();
    if (!window)
        return {nullptr, false};
    windows_.insert(name, window);
    window->show();
    window->raise();
    window->activateWindow();
    return {window, true};
}

QWidget* ToolWindows::find(const QString& name) const
{
    const QPointer<QWidget> window = windows_.value(name);
    return window.data();
}

QWidget* ToolWindows::open(const ToolRow& row, MainWindow* from)
{
    if (!row.create)
        return nullptr;
    core::ClickLabel* launcher = from && row.launcher ? from->launchers().*row.launcher : nullptr;
    if (from && row.marker >= 0)
        from->highlightToolLauncher(launcher, row.marker, true);
    // The launcher is restored when the window closes, if the main window is still there.
    QPointer<MainWindow> owner(from);
    const auto restore = [owner, launcher, marker = row.marker] {
        if (owner && marker >= 0)
            owner->highlightToolLauncher(launcher, marker, false);
    };
    const auto [window, created] = show(row.window, [this, &row, &restore] { return row.create(*this, restore); });
    return window;
}

} // namespace app

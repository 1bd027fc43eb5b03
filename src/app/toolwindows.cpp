#include "app/toolwindows.h"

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

} // namespace app

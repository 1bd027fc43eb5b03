#include "app/toolwindows.h"

#include "app/mainwindow.h"
#include "options/ui/optionsdialog.h"

#include "app/freememory.h"

#include <QFont>
#include <QTimer>

namespace app {

namespace {

// Once a tool window is gone, what it alone used goes back to the system:
// the font engines made for its faces (with their glyph caches and the pages
// of their font files; the windows still open make theirs again when they
// next draw text) and the heap it left free.
void releaseUnusedMemory()
{
    QFont::cleanup();
    returnFreeMemory();
}

} // namespace

ToolWindows::~ToolWindows()
{
    delete options_.data();
    for (const auto& [tool, window] : windows_)
        delete window.data();
}

void ToolWindows::setMainWindow(MainWindow* window)
{
    main_ = window;
}

void ToolWindows::openOptions(options::Tab tab)
{
    options::OptionsDialog& dialog = optionsDialog();
    dialog.setMainWindow(main_);
    dialog.open(tab);
}

options::OptionsDialog& ToolWindows::optionsDialog()
{
    if (options_)
        return *options_;
    options_ = new options::OptionsDialog(settings_, openings_);
    options_->setMainWindow(main_);
    return *options_;
}

QWidget* ToolWindows::find(Tool tool) const
{
    const auto found = windows_.find(tool);
    return found == windows_.end() ? nullptr : found->second.data();
}

QWidget* ToolWindows::open(Tool tool)
{
    if (QWidget* open = find(tool)) {
        if (open->isMinimized())
            open->showNormal();
        open->show();
        open->raise();
        open->activateWindow();
        return open;
    }
    // A closed window is on its way out even before its deletion runs: the
    // next opening makes a new one.
    const ToolRow& row = toolRow(tool);
    QWidget* window = row.create(*this, row, [this, tool] {
        windows_.erase(tool);
        Q_EMIT closed(tool);
    });
    if (!window)
        return nullptr;
    windows_[tool] = window;
    connect(window, &QObject::destroyed, this, [this] { QTimer::singleShot(0, this, releaseUnusedMemory); });
    window->show();
    window->raise();
    window->activateWindow();
    Q_EMIT opened(tool);
    return window;
}

} // namespace app

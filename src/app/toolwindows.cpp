#include "app/toolwindows.h"

#include "app/mainwindow.h"
#include "app/tooltable.h"
#include "options/ui/optionsdialog.h"
#include "palette/ui/palettewindow.h"

namespace app {

ToolWindows::~ToolWindows()
{
    for (const QPointer<QWidget>& window : std::as_const(windows_))
        delete window.data();
}

void ToolWindows::openOptions(options::Tab tab)
{
    options::OptionsDialog& dialog = optionsDialog();
    dialog.setMainWindow(main_);
    dialog.open(tab);
}

options::OptionsDialog& ToolWindows::optionsDialog()
{
    const QString name = QStringLiteral("frmOptions");
    if (auto* open = qobject_cast<options::OptionsDialog*>(find(name)))
        return *open;
    auto* dialog = new options::OptionsDialog(settings_, openings_);
    dialog->setMainWindow(main_);
    dialog->setPenWidthTarget([this](int width) { paletteWindow().setPenWidth(width); });
    windows_.insert(name, dialog);
    return *dialog;
}

palette::PaletteWindow& ToolWindows::paletteWindow()
{
    const QString name = QStringLiteral("frmPalette");
    if (auto* open = qobject_cast<palette::PaletteWindow*>(find(name)))
        return *open;
    auto* board = new palette::PaletteWindow(settings_);
    board->setRecovery(recovery_);
    board->setEraserSource([this] { return optionsDialog().eraserChecked(); });
    QObject::connect(board, &palette::PaletteWindow::optionsRequested,
                     [this] { openOptions(options::Tab::Palette); });
    windows_.insert(name, board);
    return *board;
}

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
    return windows_.value(name).data();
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
    // A closed window is on its way out even before its deletion runs: the
    // next opening makes a new one.
    const auto restore = [this, owner, launcher, marker = row.marker, name = row.window] {
        windows_.remove(name);
        if (owner && marker >= 0)
            owner->highlightToolLauncher(launcher, marker, false);
    };
    const auto [window, created] =
        show(row.window, [this, &row, &restore] { return row.create(*this, restore); });
    return window;
}

} // namespace app

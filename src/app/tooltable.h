#pragma once
// The tools the main window opens: one row per tool, carrying all the main
// window shows of it (its Tools menu item, its launcher) and how its window
// is made. A new tool is one row here and a factory in tooltable.cpp.
#include <QKeySequence>
#include <QString>
#include <functional>
#include <optional>
#include <span>

class QWidget;

namespace app {

class ToolWindows;

enum class Tool { Notepad, Calculator, Palette, RegularPolygon, FunctionGrapher };

// Launchers narrowed together to one face width, and how they look: the
// left column shows its padded captions as lines and a marker line lle(i)
// beside each launcher while its tool is open; the others underline their
// mnemonic.
enum class LauncherGroup { LeftColumn, UnderPanel, Results, BottomCentre };

// A launcher label of the main window: where it stands (twips) and what it says.
struct LauncherPlace {
    QString name;
    QString caption;
    int left, top, width, height;
    double pointSize;
    LauncherGroup group;
};

struct ToolRow {
    Tool tool;
    QString window; // the tool window's form name
    QString item;   // its Tools menu item: name, caption, shortcut
    QString caption;
    QKeySequence shortcut;
    QString separatorBefore; // the separator standing above the item, if any
    std::optional<LauncherPlace> launcher;
    // Makes the window, wired to the suite; `closed` is to run when it closes.
    QWidget* (*create)(ToolWindows& tools, const std::function<void()>& closed);
};

// The rows in the order of the Tools menu.
std::span<const ToolRow> toolTable();
const ToolRow& toolRow(Tool tool);

} // namespace app

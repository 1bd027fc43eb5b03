#pragma once
// The tools the main window opens: one row per tool. A new tool is one row
// here and a factory in tooltable.cpp.
#include "app/mainwindow.h"

#include <QString>
#include <functional>
#include <span>

class QWidget;

namespace app {

class ToolWindows;

struct ToolRow {
    QString window;                         // the tool window's form name
    core::ClickLabel* Launchers::*launcher; // the launcher label that opens it, or nullptr
    QAction* MenuActions::*action;          // the Tools menu item that opens it
    int marker;                             // lle(marker) and highlight while open; -1 for none
    // Makes the window, wired to the suite; `closed` is to run when it closes.
    QWidget* (*create)(ToolWindows& tools, const std::function<void()>& closed);
};

std::span<const ToolRow> toolTable();

// Launcher labels of the main window: where they stand (twips) and what they say.
struct LauncherRow {
    core::ClickLabel* Launchers::*launcher;
    QString name;
    QString caption;
    int left, top, width, height;
    double pointSize;
};

std::span<const LauncherRow> launcherTable();

} // namespace app

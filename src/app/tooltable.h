#pragma once
// The tools the main window opens: one row per tool, carrying all the suite
// knows of it (its Tools menu item, its launcher and its place in the keyboard
// order, its name and files on the command line, its about screen) and how
// its window is made. A new tool is one row here and a factory in
// tooltable.cpp.
#include "app/art/artwork.h"

#include <QKeySequence>
#include <QString>
#include <functional>
#include <optional>
#include <span>
#include <vector>

class QWidget;

namespace core {
struct RecoveryCopy;
}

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

// The files a tool opens from the command line, a request or a drop.
enum class ToolFiles { None, Texts, OnePicture };

// How the command line names a tool: `--tool <name>`, and for a tool that
// takes files also `--<name> FILE...`.
struct CommandName {
    QString name;
    int listed; // its place where the help and the errors list the names
    ToolFiles files = ToolFiles::None;
    QString filesHelp = {}; // the help of `--<name>` (a tool that takes files)
};

// Where a launcher stands in the main window's keyboard order: in the left
// column with the family launchers (in order from the top), or in the row
// after the input panel, at `position` (the focus launcher stands at
// focusLauncherPosition).
enum class KeyboardRun { LeftColumn, AfterInput };
struct KeyboardPlace {
    KeyboardRun run;
    int position = 0;
};
inline constexpr int focusLauncherPosition = 2;

struct ToolRow {
    Tool tool;
    QString window; // the tool window's form name
    QString item;   // its Tools menu item: name, caption, shortcut
    QString caption;
    QKeySequence shortcut;
    QString separatorBefore; // the separator standing above the item, if any
    std::optional<LauncherPlace> launcher;
    KeyboardPlace keyboard;
    std::optional<CommandName> command; // nothing: not named on the command line
    std::optional<AboutKind> about;     // the about screen its Help menu opens
    // The line the question after an abrupt end shows for a recovery copy
    // of this tool's work; nothing for a copy that is not its (null: the
    // tool keeps no work).
    std::optional<QString> (*recoveredWork)(const core::RecoveryCopy& copy);
    // Makes the window, wired to the suite; `closed` is to run when it closes.
    QWidget* (*create)(ToolWindows& tools, const ToolRow& row, const std::function<void()>& closed);
};

// The rows in the order of the Tools menu.
std::span<const ToolRow> toolTable();
const ToolRow& toolRow(Tool tool);

// The tools the command line names, in the order the help lists them.
std::vector<const ToolRow*> commandLineTools();
// The row of the tool named `name` on the command line; nothing for none.
const ToolRow* namedTool(const QString& name);
// The names of commandLineTools() as the help lists them: "a, b, c or d".
QString toolNameList();

} // namespace app

/*
 * Guards unsaved work when the program ends, through an application-wide event filter, the session
 * manager's commit request and the quit signal. Each path reaches the tools through openWork,
 * which asks ToolWindows for each table row's window and keeps those that are WorkInProgress.
 * settleAll asks each tool in turn. programEnding either finishes the recovery store or has every
 * tool write a fresh copy. offerRecovery matches the store's abandoned copies to tools through
 * each row's recoveredWork, then restores them or leaves them. The asking_ flag is set while
 * questions are open, so close events in that time pass the filter unasked.
 */
#include "app/workguard.h"

#include "app/mainwindow.h"
#include "app/tooltable.h"
#include "app/toolwindows.h"
#include "core/logic/recovery.h"
#include "core/ui/askbox.h"
#include "core/ui/workinprogress.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QSessionManager>
#include <QWidget>
#include <algorithm>
#include <map>
#include <optional>
#include <vector>

namespace app {

WorkGuard::WorkGuard(ToolWindows& tools, core::RecoveryStore& store, QObject* parent)
    : QObject(parent), tools_(tools), store_(store)
{
    // Filtering the events of every object lets the guard see the Close event of any top-level
    // window before that window closes.
    qApp->installEventFilter(this);
    connect(qApp, &QCoreApplication::aboutToQuit, this, &WorkGuard::programEnding);
#ifndef QT_NO_SESSIONMANAGER
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager& manager) {
        if (manager.allowsInteraction()) {
            const bool settled = settleAll();
            // The interaction is released before any cancel; an unsettled answer then cancels the
            // session's ending.
            manager.release();
            if (!settled)
                manager.cancel();
            return;
        }
        // No question may be asked: the copies are brought up to date and
        // kept for the next start.
        for (core::WorkInProgress* work : openWork())
            work->copyWorkForRecovery();
        // The fresh copies must be written before the session goes on ending.
        store_.waitForWrites();
    });
#endif
}

std::vector<core::WorkInProgress*> WorkGuard::openWork() const
{
    std::vector<core::WorkInProgress*> open;
    // Walking the table rather than the open windows gives the table's order. A tool with no
    // window, or one that is not WorkInProgress, is skipped because find gives null and the cast
    // of null is null.
    for (const ToolRow& row : toolTable())
        if (auto* work = dynamic_cast<core::WorkInProgress*>(tools_.find(row.tool)))
            open.push_back(work);
    return open;
}

bool WorkGuard::settleAll()
{
    asking_ = true;
    const std::vector<core::WorkInProgress*> open = openWork();
    // all_of stops at the first false, so the tools after a cancelled one are not asked; with no
    // open work the result is true.
    const bool settled = std::all_of(open.cbegin(), open.cend(),
                                     [](core::WorkInProgress* work) { return work->settleWork(); });
    asking_ = false;
    return settled;
}

bool WorkGuard::endsProgram(const QWidget* closing) const
{
    // Only a parentless window marked WA_QuitOnClose can end the program, and only while quitting
    // on the last window is on.
    if (!QGuiApplication::quitOnLastWindowClosed() || closing->parentWidget() ||
        !closing->testAttribute(Qt::WA_QuitOnClose))
        return false;
    const QWidgetList windows = QApplication::topLevelWidgets();
    // The program ends only when no other visible, parentless quit-on-close window remains.
    // Popups, tooltips and the desktop never keep it alive, and a hidden window does not either.
    return std::none_of(windows.cbegin(), windows.cend(), [closing](const QWidget* window) {
        const Qt::WindowType type = window->windowType();
        return window != closing && window->isVisible() && !window->parentWidget() &&
               window->testAttribute(Qt::WA_QuitOnClose) && type != Qt::Popup && type != Qt::ToolTip &&
               type != Qt::Desktop;
    });
}

bool WorkGuard::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Close || asking_ || !watched->isWidgetType())
        return false;
    auto* closing = static_cast<QWidget*>(watched);
    if (!closing->isWindow() || !endsProgram(closing))
        return false;
    // The last window is closing, so the program ends with it: whatever is
    // not saved is asked about first (the editor's documents, then the
    // drawing, which lives on hidden).
    if (!settleAll()) {
        // Ignoring the event keeps the window open; returning true stops it going further.
        event->ignore();
        return true;
    }
    return false;
}

void WorkGuard::programEnding()
{
    const std::vector<core::WorkInProgress*> open = openWork();
    // With nothing unsettled, the store is finished. Otherwise every tool writes a fresh copy, and
    // the writes are waited for before the program goes.
    if (std::none_of(open.cbegin(), open.cend(),
                     [](const core::WorkInProgress* work) { return work->holdsUnsettledWork(); })) {
        store_.finish();
        return;
    }
    for (core::WorkInProgress* work : open)
        work->copyWorkForRecovery();
    store_.waitForWrites();
}

void WorkGuard::offerRecovery(MainWindow* main)
{
    // Each copy with the tool that wrote it and its line in the question,
    // tool by tool in the order of the tool table.
    struct Recovered {
        Tool tool;
        core::RecoveryCopy copy;
    };
    const std::vector<core::RecoveryStore::Found> found = store_.takeAbandoned();
    std::vector<Recovered> recovered;
    QStringList lines;
    // lines and recovered grow together, so line i describes copy i. The order is the tool
    // table's, then the store's order within a tool.
    for (const ToolRow& row : toolTable()) {
        if (!row.recoveredWork)
            continue;
        for (const core::RecoveryStore::Found& copy : found)
            if (const std::optional<QString> line = row.recoveredWork(copy.copy)) {
                recovered.push_back({row.tool, copy.copy});
                lines << *line;
            }
    }
    // When no tool claims any copy, the copies are dropped without a question.
    if (recovered.empty()) {
        store_.dropAbandoned();
        return;
    }
    asking_ = true;
    const std::optional<bool> restore = core::askRestore(main, lines.join(QLatin1Char('\n')));
    asking_ = false;
    // When the question brings no answer, the copies are released rather than dropped.
    if (!restore) {
        store_.releaseAbandoned();
        return;
    }
    if (*restore) {
        std::map<Tool, core::WorkInProgress*> opened;
        for (const Recovered& work : recovered) {
            // Each tool is opened once, however many copies it has. A window that is not
            // WorkInProgress is remembered as null, and its copies are skipped.
            if (!opened.contains(work.tool))
                opened[work.tool] = dynamic_cast<core::WorkInProgress*>(tools_.open(work.tool));
            if (core::WorkInProgress* tool = opened[work.tool])
                tool->restoreWork(work.copy);
        }
        // The restored work has copies of this run before the old ones go.
        store_.waitForWrites();
    }
    store_.dropAbandoned();
}

} // namespace app

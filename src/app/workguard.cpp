#include "app/workguard.h"

#include "app/mainwindow.h"
#include "app/tooltable.h"
#include "app/toolwindows.h"
#include "core/logic/recovery.h"
#include "core/ui/askbox.h"
#include "editor/logic/textrecovery.h"
#include "editor/ui/textboardframe.h"
#include "palette/ui/drawingrecovery.h"
#include "palette/ui/palettewindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QImage>
#include <QSessionManager>
#include <QWidget>
#include <optional>
#include <vector>

namespace app {

WorkGuard::WorkGuard(ToolWindows& tools, core::RecoveryStore& store, QObject* parent)
    : QObject(parent), tools_(tools), store_(store)
{
    qApp->installEventFilter(this);
    connect(qApp, &QCoreApplication::aboutToQuit, this, &WorkGuard::programEnding);
#ifndef QT_NO_SESSIONMANAGER
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager& manager) {
        if (manager.allowsInteraction()) {
            const bool settled = settleAll();
            manager.release();
            if (!settled)
                manager.cancel();
            return;
        }
        // No question may be asked: the copies are brought up to date and
        // kept for the next start.
        if (editor::TextBoardFrame* frame = editorFrame())
            frame->copyAllForRecovery();
        if (palette::PaletteWindow* drawing = board())
            drawing->copyForRecovery();
        store_.waitForWrites();
    });
#endif
}

editor::TextBoardFrame* WorkGuard::editorFrame() const
{
    return qobject_cast<editor::TextBoardFrame*>(tools_.find(Tool::Notepad));
}

palette::PaletteWindow* WorkGuard::board() const
{
    return qobject_cast<palette::PaletteWindow*>(tools_.find(Tool::Palette));
}

bool WorkGuard::settleBoard()
{
    palette::PaletteWindow* drawing = board();
    if (!drawing || !drawing->isModified() || boardReleased_)
        return true;
    if (!drawing->settle())
        return false;
    boardReleased_ = drawing->isModified();
    return true;
}

bool WorkGuard::settleAll()
{
    asking_ = true;
    editor::TextBoardFrame* frame = editorFrame();
    const bool settled = (!frame || frame->settleAll()) && settleBoard();
    asking_ = false;
    return settled;
}

bool WorkGuard::endsProgram(const QWidget* closing) const
{
    if (!QGuiApplication::quitOnLastWindowClosed() || closing->parentWidget() ||
        !closing->testAttribute(Qt::WA_QuitOnClose))
        return false;
    const QWidgetList windows = QApplication::topLevelWidgets();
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
        event->ignore();
        return true;
    }
    return false;
}

void WorkGuard::programEnding()
{
    editor::TextBoardFrame* frame = editorFrame();
    palette::PaletteWindow* drawing = board();
    const bool unsettled =
        (frame && frame->holdsUnsettledWork()) || (drawing && drawing->isModified() && !boardReleased_);
    if (!unsettled) {
        store_.finish();
        return;
    }
    if (frame)
        frame->copyAllForRecovery();
    if (drawing)
        drawing->copyForRecovery();
    store_.waitForWrites();
}

void WorkGuard::offerRecovery(MainWindow* main)
{
    std::vector<editor::TextRecovery> texts;
    std::optional<QImage> drawing;
    for (const core::RecoveryStore::Found& found : store_.takeAbandoned()) {
        if (auto text = editor::readTextCopy(found.copy))
            texts.push_back(std::move(*text));
        else if (auto picture = palette::readDrawingCopy(found.copy))
            drawing = std::move(*picture);
    }
    if (texts.empty() && !drawing) {
        store_.dropAbandoned();
        return;
    }
    QStringList lines;
    for (const editor::TextRecovery& text : texts)
        lines << QStringLiteral("Notepad: %1").arg(text.caption);
    if (drawing)
        lines << QStringLiteral("Palette: the drawing");
    asking_ = true;
    const std::optional<bool> restore = core::askRestore(main, lines.join(QLatin1Char('\n')));
    asking_ = false;
    if (!restore) {
        store_.releaseAbandoned();
        return;
    }
    if (*restore) {
        if (!texts.empty()) {
            if (auto* frame = qobject_cast<editor::TextBoardFrame*>(tools_.open(Tool::Notepad)))
                for (const editor::TextRecovery& text : texts)
                    frame->restoreDocument(text);
        }
        if (drawing) {
            palette::PaletteWindow& window = tools_.paletteWindow();
            window.restorePicture(*drawing);
            tools_.open(Tool::Palette);
        }
        // The restored work has copies of this run before the old ones go.
        store_.waitForWrites();
    }
    store_.dropAbandoned();
}

} // namespace app

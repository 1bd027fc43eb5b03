/*
 * Builds the drawing board window and routes its File, Edit and Tools commands to the Board, which
 * holds the drawing, its undo history and its modified state. The constructor makes the board
 * first, then the menus and tool bar, then sizes the window around the board. Every command that
 * would throw away an unsaved drawing goes through settle(), which asks to save. With a recovery
 * store set, board changes drive a timer that writes a PNG copy, and the copy is removed once the
 * board is no longer modified. The work-in-progress overrides use released_ so a drawing let go at
 * the end of the program is asked about only once.
 */
#include "palette/ui/palettewindow.h"

#include "core/logic/colornumber.h"
#include "core/logic/programfolder.h"
#include "core/logic/recovery.h"
#include "core/logic/twips.h"
#include "core/ui/accessibility.h"
#include "core/ui/askbox.h"
#include "core/ui/captions.h"
#include "core/ui/colors.h"
#include "core/ui/filedrop.h"
#include "core/ui/pictures.h"
#include "core/ui/screenfit.h"
#include "core/ui/window.h"
#include "palette/ui/board.h"
#include "palette/ui/drawingrecovery.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>

namespace palette {

namespace {
// The board's client size in twips, turned into pixels by core::twips when the window is sized.
constexpr int boardWidth = 8415;
constexpr int boardHeight = 5355;
} // namespace

PaletteWindow::PaletteWindow(options::Settings& settings, QWidget* parent)
    : QMainWindow(parent, Qt::Window), cdl(this)
{
    setObjectName(QStringLiteral("frmPalette"));
    TORVANE_CAPTION(this, "windowTitle", QT_TR_NOOP("Palette"));
    core::setBackground(this, core::colours::white);

    // The board must exist before createActions, whose connections and tab order use board_.
    board_ = new Board(settings, this);
    core::setBackground(board_, core::colours::white);
    setCentralWidget(board_);
    // A picture file dropped on the window opens as by Open.
    new core::FileDrop(this, core::FileDrop::Takes::OneFile, [this](const QStringList& files) {
        // Settling first means a Cancel in the save question leaves the dropped file unopened.
        if (settle())
            openPictureFile(files.constFirst());
    });
    // createActions ends by creating drawingBar_, whose height the resize below reads, so it has
    // to run first.
    createActions();
    statusBar()->setObjectName(QStringLiteral("status"));
    statusBar()->setSizeGripEnabled(true);

    const QSize client(core::twips(boardWidth), core::twips(boardHeight));
    // The window height adds the menu bar, the drawing bar and the status bar to the board's
    // height, so the board gets the whole client size.
    resize(client.width(), client.height() + menuBar()->sizeHint().height() +
                               drawingBar_->sizeHint().height() + statusBar()->sizeHint().height());
    // Lay the board out now, so a window made without being shown has its size.
    board_->resize(client);
    core::centreOnScreen(this);
    core::fitOnScreen(this);
}

void PaletteWindow::createActions()
{
    // Menus start with empty titles; TORVANE_CAPTION sets the translated caption, and retranslate
    // applies it again later.
    QMenu* file = menuBar()->addMenu(QString());
    TORVANE_CAPTION(file, "title", QT_TR_NOOP("File(&F)"));
    file->setObjectName(QStringLiteral("file"));
    QAction* newBoard = core::addMenuItem(file, this, QStringLiteral("new"), QStringLiteral("New(&N)"),
                                          QKeySequence(Qt::CTRL | Qt::Key_N));
    TORVANE_CAPTION(newBoard, "text", QT_TR_NOOP("New(&N)"));
    QAction* open = core::addMenuItem(file, this, QStringLiteral("open"), QStringLiteral("Open(&O)..."),
                                      QKeySequence(Qt::CTRL | Qt::Key_O));
    TORVANE_CAPTION(open, "text", QT_TR_NOOP("Open(&O)..."));
    file->addSeparator();
    QAction* save = core::addMenuItem(file, this, QStringLiteral("save"), QStringLiteral("Save As(&E)..."),
                                      QKeySequence(Qt::CTRL | Qt::Key_E));
    TORVANE_CAPTION(save, "text", QT_TR_NOOP("Save As(&E)..."));
    file->addSeparator();
    QAction* quitAction = core::addMenuItem(file, this, QStringLiteral("quit"), QStringLiteral("Exit(&X)"),
                                            QKeySequence(Qt::CTRL | Qt::Key_Q));
    TORVANE_CAPTION(quitAction, "text", QT_TR_NOOP("Exit(&X)"));

    QMenu* edit = menuBar()->addMenu(QString());
    TORVANE_CAPTION(edit, "title", QT_TR_NOOP("Edit(&E)"));
    edit->setObjectName(QStringLiteral("edit"));
    undo_ = core::addMenuItem(edit, this, QStringLiteral("undo"), QStringLiteral("Undo(&U)"),
                              QKeySequence(Qt::CTRL | Qt::Key_Z));
    TORVANE_CAPTION(undo_, "text", QT_TR_NOOP("Undo(&U)"));
    redo_ = core::addMenuItem(edit, this, QStringLiteral("redo"), QStringLiteral("Redo(&R)"),
                              QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
    TORVANE_CAPTION(redo_, "text", QT_TR_NOOP("Redo(&R)"));
    // This replaces the single shortcut given above, keeping Ctrl+Shift+Z first and adding Ctrl+Y.
    redo_->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    QAction* paste =
        core::addMenuItem(edit, this, QStringLiteral("pastepicture"), QStringLiteral("Paste Picture(&P)"),
                          QKeySequence(Qt::CTRL | Qt::Key_V));
    TORVANE_CAPTION(paste, "text", QT_TR_NOOP("Paste Picture(&P)"));
    edit->addSeparator();
    QAction* axes =
        core::addMenuItem(edit, this, QStringLiteral("coordinates"), QStringLiteral("Coordinate(&C)"));
    TORVANE_CAPTION(axes, "text", QT_TR_NOOP("Coordinate(&C)"));
    edit->addSeparator();
    QAction* clearAction = core::addMenuItem(edit, this, QStringLiteral("clear"), QStringLiteral("Clear(&L)"),
                                             QKeySequence(Qt::SHIFT | Qt::Key_Delete));
    TORVANE_CAPTION(clearAction, "text", QT_TR_NOOP("Clear(&L)"));

    // Menus appear in the order they are added, so Draw and View sit between Edit and Tools.
    createDrawMenu();
    createViewMenu();

    QMenu* tools = menuBar()->addMenu(QString());
    TORVANE_CAPTION(tools, "title", QT_TR_NOOP("Tools(&T)"));
    tools->setObjectName(QStringLiteral("tools"));
    QAction* optionsAction =
        core::addMenuItem(tools, this, QStringLiteral("options"), QStringLiteral("Options(&O)..."));
    TORVANE_CAPTION(optionsAction, "text", QT_TR_NOOP("Options(&O)..."));

    connect(newBoard, &QAction::triggered, this, &PaletteWindow::newBoard);
    connect(open, &QAction::triggered, this, &PaletteWindow::openPicture);
    connect(save, &QAction::triggered, this, &PaletteWindow::saveAs);
    connect(quitAction, &QAction::triggered, this, &PaletteWindow::quit);
    connect(axes, &QAction::triggered, this, &PaletteWindow::coordinates);
    connect(clearAction, &QAction::triggered, this, &PaletteWindow::clear);
    connect(optionsAction, &QAction::triggered, this, &PaletteWindow::optionsRequested);
    connect(undo_, &QAction::triggered, this, &PaletteWindow::undo);
    connect(redo_, &QAction::triggered, this, &PaletteWindow::redo);
    connect(paste, &QAction::triggered, this, &PaletteWindow::pastePicture);
    connect(board_, &Board::historyChanged, this, &PaletteWindow::updateUndoActions);
    connect(board_, &Board::measureChanged, this, &PaletteWindow::showStatus);
    connect(board_, &Board::announcement, this, [this](const QString& text) { core::announce(this, text); });
    // No history signal has fired yet, so the starting enabled state is set here by hand.
    updateUndoActions();
    // The bar is built last because it takes undo_, redo_ and the tool group, which exist only
    // after the steps above.
    createDrawingBar();
}

void PaletteWindow::setPenWidth(int width)
{
    board_->setPenWidth(width);
}
int PaletteWindow::penWidth() const
{
    return board_->penWidth();
}

void PaletteWindow::clear()
{
    // Unlike New, Clear does not ask about an unsaved drawing.
    board_->clear();
    statusBar()->clearMessage();
}

void PaletteWindow::newBoard()
{
    if (!settle())
        return;
    board_->clearAsNew();
    statusBar()->clearMessage();
}

bool PaletteWindow::isModified() const
{
    return board_->isModified();
}

bool PaletteWindow::settle()
{
    // An unmodified board is released without any question.
    if (!board_->isModified())
        return true;
    switch (core::askSave(this, core::drawingSaveQuestion())) {
    case core::SaveAnswer::Save:
        // The result of saveAs is passed on, so a cancelled or failed save keeps the drawing and
        // the caller stops.
        return saveAs();
    case core::SaveAnswer::Discard:
        return true;
    case core::SaveAnswer::Cancel:
        break;
    }
    return false;
}

void PaletteWindow::setRecovery(core::RecoveryStore* store)
{
    recovery_ = store;
    // Without a store no timer is made, and copyForRecovery returns early because recovery_ is
    // null.
    if (!store)
        return;
    recoveryTimer_ = new core::RecoveryTimer([this] { copyForRecovery(); }, this);
    connect(board_, &Board::changed, recoveryTimer_, &core::RecoveryTimer::changed);
    // When the board becomes unmodified, for example after a save, any pending copy is cancelled
    // and the stored one removed, so no stale copy is offered.
    connect(board_, &Board::modificationChanged, this, [this](bool modified) {
        if (!modified) {
            recoveryTimer_->cancel();
            recovery_->remove(drawingCopyKey);
        }
    });
    connect(store, &core::RecoveryStore::unavailable, this,
            [this](const QString& reason) { showStatus(tr("No recovery copies (%1)").arg(reason)); });
}

void PaletteWindow::copyForRecovery()
{
    if (!recovery_ || !board_->isModified())
        return;
    // Cancelling the pending timer stops it from writing the same state again right after this
    // explicit copy.
    recoveryTimer_->cancel();
    // The payload is a function, so the PNG is encoded only when the store runs it.
    recovery_->put(drawingCopyKey, drawingCopyKind, {}, drawingCopyPayload(board_->picture()));
}

void PaletteWindow::restorePicture(const QImage& picture)
{
    board_->setBackgroundPicture(picture);
    // The copy is written at once, but only if setting the picture left the board modified.
    copyForRecovery();
}

void PaletteWindow::openFiles(const QStringList& paths)
{
    // Each path is settled on its own: a Cancel skips that path, and the loop still goes on to the
    // next one.
    for (const QString& path : paths)
        if (settle()) // an unsaved drawing is asked about first
            openPictureFile(path);
}

bool PaletteWindow::settleWork()
{
    // A drawing already let go is not asked about again.
    if (!isModified() || released_)
        return true;
    if (!settle())
        return false;
    // After a save the board is unmodified and released_ stays false. After Don't save it is still
    // modified, so released_ becomes true and holdsUnsettledWork then reports nothing to settle.
    released_ = isModified();
    return true;
}

bool PaletteWindow::holdsUnsettledWork() const
{
    return isModified() && !released_;
}

void PaletteWindow::copyWorkForRecovery()
{
    copyForRecovery();
}

bool PaletteWindow::restoreWork(const core::RecoveryCopy& copy)
{
    const std::optional<QImage> picture = readDrawingCopy(copy);
    // A copy of another kind, or one that does not decode, leaves the board untouched.
    if (!picture)
        return false;
    restorePicture(*picture);
    return true;
}

void PaletteWindow::coordinates()
{
    board_->coordinates();
}

void PaletteWindow::quit()
{
    // The window is only hidden, so the drawing stays for the next showing.
    hide();
}

void PaletteWindow::prepareFileDialog()
{
    // The dialog is reset before each use. Its filter pairs a description with a pattern, such as
    // JPEG with *.jpg.
    cdl.InitDir = core::programFolder();
    cdl.Filter = tr("JPEG|*.jpg|BMP|*.bmp|PNG|*.png");
}

void PaletteWindow::showStatus(const QString& message)
{
    // An empty message clears the bar instead of showing a blank message.
    if (message.isEmpty())
        statusBar()->clearMessage();
    else
        statusBar()->showMessage(message);
}

void PaletteWindow::openPicture()
{
    if (!settle())
        return;
    prepareFileDialog();
    if (!cdl.ShowOpen())
        return; // a cancelled dialog loads nothing
    openPictureFile(cdl.FileName);
}

bool PaletteWindow::openPictureFile(const QString& path)
{
    const auto picture = core::loadPicture(path);
    if (!picture) {
        // On failure the board keeps what it had and only the status bar reports the failure.
        showStatus(tr("Could not open %1").arg(QDir::toNativeSeparators(path)));
        return false;
    }
    board_->setBackgroundPicture(*picture);
    // Clears any earlier failure message.
    showStatus({});
    return true;
}

bool PaletteWindow::saveAs()
{
    prepareFileDialog();
    if (!cdl.ShowSave())
        return false; // a cancelled dialog writes nothing
    // Native separators are used only in messages; savePicture gets the name as the dialog
    // returned it.
    const QString path = QDir::toNativeSeparators(cdl.FileName);
    // The file gets savedPicture, while the recovery copy takes picture().
    if (const core::SaveResult saved = core::savePicture(board_->savedPicture(), cdl.FileName); !saved) {
        showStatus(tr("Could not save %1: %2").arg(path, saved.failure));
        return false;
    }
    // The board is marked saved only after a successful write, so a failed save leaves it
    // modified.
    board_->markSaved();
    showStatus(tr("Saved %1").arg(path));
    return true;
}

} // namespace palette

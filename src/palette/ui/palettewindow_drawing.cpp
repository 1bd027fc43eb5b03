// frmPalette's drawing commands: the Draw and View menus, the tool bar,
// undo and redo, and Paste Picture.
#include "core/ui/accessibility.h"
#include "core/ui/captions.h"
#include "core/ui/window.h"
#include "palette/ui/board.h"
#include "palette/ui/palettewindow.h"

#include <QAction>
#include <QActionGroup>
#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QRegularExpression>
#include <QStatusBar>
#include <QToolBar>

namespace palette {

void PaletteWindow::createDrawMenu()
{
    QMenu* draw = menuBar()->addMenu(QString());
    TORVANE_CAPTION(draw, "title", QT_TR_NOOP("Draw(&D)"));
    draw->setObjectName(QStringLiteral("draw"));
    toolGroup_ = new QActionGroup(this);
    // Each row holds an object name, a caption marked for translation but left untranslated here,
    // and the tool it selects.
    const struct {
        const char* name;
        const char* caption;
        Tool tool;
    } rows[] = {
        {"toolpen", QT_TR_NOOP("Pen(&P)"), Tool::Pen},
        {"toolline", QT_TR_NOOP("Line Segment(&L)"), Tool::Line},
        {"toolarrow", QT_TR_NOOP("Arrow(&A)"), Tool::Arrow},
        {"toolrect", QT_TR_NOOP("Rectangle(&R)"), Tool::Rect},
        {"toolcircle", QT_TR_NOOP("Circle(&C)"), Tool::Circle},
        {"tooltext", QT_TR_NOOP("Text(&T)"), Tool::Text},
    };
    for (const auto& row : rows) {
        QAction* action =
            core::addMenuItem(draw, this, QString::fromLatin1(row.name), QString::fromUtf8(row.caption));
        TORVANE_CAPTION(action, "text", row.caption);
        action->setCheckable(true);
        // Only the Pen row starts checked; the action group keeps one tool checked at a time.
        action->setChecked(row.tool == Tool::Pen);
        toolGroup_->addAction(action);
        // The tool is copied out so the lambda holds the value, not a reference into rows, which
        // is gone once this function returns.
        const Tool tool = row.tool;
        connect(action, &QAction::triggered, this, [this, tool] { board_->setTool(tool); });
    }
}

void PaletteWindow::createViewMenu()
{
    QMenu* view = menuBar()->addMenu(QString());
    TORVANE_CAPTION(view, "title", QT_TR_NOOP("View(&V)"));
    view->setObjectName(QStringLiteral("view"));
    QAction* paper =
        core::addMenuItem(view, this, QStringLiteral("gridpaper"), QStringLiteral("Squared Paper(&S)"));
    TORVANE_CAPTION(paper, "text", QT_TR_NOOP("Squared Paper(&S)"));
    paper->setCheckable(true);
    view->addSeparator();
    auto* sizes = new QActionGroup(this);
    // Each entry in Paper::sizes gets a checkable item named gridsize plus the size, so 20 gives
    // gridsize20. Because the caption comes from tr with an argument instead of TORVANE_CAPTION,
    // retranslate finds these items by name and sets their text itself.
    for (int size : Paper::sizes) {
        QAction* action = core::addMenuItem(view, this, QStringLiteral("gridsize%1").arg(size),
                                            tr("Squares of %1 Pixels").arg(size));
        action->setCheckable(true);
        // Only the size the board already uses starts checked.
        action->setChecked(size == board_->paper().size);
        sizes->addAction(action);
        // Triggered, not toggled, so only the chosen size writes. The whole Paper is read and only
        // its size changed, which keeps shown, inSave and snap.
        connect(action, &QAction::triggered, this, [this, size] {
            Paper paper = board_->paper();
            paper.size = size;
            board_->setPaper(paper);
        });
    }
    view->addSeparator();
    QAction* inSave = core::addMenuItem(view, this, QStringLiteral("gridinsave"),
                                        QStringLiteral("Squared Paper in Saved Pictures(&I)"));
    TORVANE_CAPTION(inSave, "text", QT_TR_NOOP("Squared Paper in Saved Pictures(&I)"));
    inSave->setCheckable(true);
    QAction* snap =
        core::addMenuItem(view, this, QStringLiteral("snap"), QStringLiteral("Snap to Grid Points(&N)"));
    TORVANE_CAPTION(snap, "text", QT_TR_NOOP("Snap to Grid Points(&N)"));
    snap->setCheckable(true);
    // Each box changes one Paper field and writes the rest back as it was.
    connect(paper, &QAction::toggled, this, [this](bool on) {
        Paper changed = board_->paper();
        changed.shown = on;
        board_->setPaper(changed);
    });
    connect(inSave, &QAction::toggled, this, [this](bool on) {
        Paper changed = board_->paper();
        changed.inSave = on;
        board_->setPaper(changed);
    });
    connect(snap, &QAction::toggled, this, [this](bool on) {
        Paper changed = board_->paper();
        changed.snap = on;
        board_->setPaper(changed);
    });
}

void PaletteWindow::createDrawingBar()
{
    drawingBar_ = addToolBar(QString());
    drawingBar_->setObjectName(QStringLiteral("drawingbar"));
    TORVANE_CAPTION(drawingBar_, "windowTitle", QT_TR_NOOP("Drawing"));
    drawingBar_->setMovable(false);
    // Buttons show text only; nameDrawingButtons sets that text without the access key.
    drawingBar_->setToolButtonStyle(Qt::ToolButtonTextOnly);
    drawingBar_->addAction(undo_);
    drawingBar_->addAction(redo_);
    drawingBar_->addSeparator();
    drawingBar_->addActions(toolGroup_->actions());
    // Every button is reached by Tab.
    QList<QWidget*> order;
    for (QAction* action : drawingBar_->actions()) {
        QWidget* button = drawingBar_->widgetForAction(action);
        // Actions without a widget, and separators, are left out of the tab order.
        if (!button || action->isSeparator())
            continue;
        button->setObjectName(action->objectName() + QStringLiteral("button"));
        // With TabFocus, the buttons are reached by Tab but do not take focus from a click.
        button->setFocusPolicy(Qt::TabFocus);
        order << button;
    }
    // The board ends the chain, after the last button.
    order << board_;
    core::setTabOrder(order);
    nameDrawingButtons();
}

void PaletteWindow::nameDrawingButtons()
{
    // Every button shows and is read out by its caption without the access key.
    for (QAction* action : drawingBar_->actions()) {
        QWidget* button = drawingBar_->widgetForAction(action);
        if (!button || action->isSeparator())
            continue;
        QString caption = action->text();
        caption.remove(QLatin1Char('&'));
        // Example: Undo(&U) becomes Undo(U) when the ampersand is removed, and the pattern then
        // drops the trailing (U), leaving Undo. The match is greedy from the first opening bracket
        // to the end of the caption.
        caption.remove(QRegularExpression(QStringLiteral("\\(.*\\)$")));
        button->setAccessibleName(caption);
        action->setIconText(caption);
    }
}

void PaletteWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QMainWindow::changeEvent(event);
}

void PaletteWindow::retranslate()
{
    // Captions are set first, so the button names stripped below come from the new language.
    core::retranslateCaptions(this);
    for (int size : Paper::sizes)
        if (auto* action = findChild<QAction*>(QStringLiteral("gridsize%1").arg(size)))
            action->setText(tr("Squares of %1 Pixels").arg(size));
    nameDrawingButtons();
}

void PaletteWindow::updateUndoActions()
{
    undo_->setEnabled(board_->canUndo());
    redo_->setEnabled(board_->canRedo());
}

void PaletteWindow::undo()
{
    board_->undo();
}

void PaletteWindow::redo()
{
    board_->redo();
}

void PaletteWindow::pastePicture()
{
    // Only a picture pastes: no clipboard data, no owner, text alone, an
    // empty picture do nothing.
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    // A clipboard with no data, or with no picture, leaves the board unchanged.
    if (!data || !data->hasImage())
        return;
    const QImage picture = qvariant_cast<QImage>(data->imageData());
    // A picture that converts to a null image is refused as well.
    if (picture.isNull())
        return;
    // The picture becomes the background as Open does it, and any old status message is cleared.
    board_->setBackgroundPicture(picture);
    showStatus({});
}

} // namespace palette

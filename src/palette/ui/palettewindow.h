#pragma once
// frmPalette, the drawing board: the left button draws in the colour and pen
// width chosen in the options, the right button erases while the options'
// "Eraser" box is checked. It can draw coordinate axes, open a picture as its
// background, save what it shows and clear itself. Exit and the close box
// only hide it; its drawing stays for the next showing.
#include "core/ui/filedialog.h"
#include "core/ui/workinprogress.h"
#include "options/logic/settings.h"

#include <QMainWindow>
#include <functional>

class QAction;
class QActionGroup;
class QImage;
class QToolBar;

namespace core {
class RecoveryStore;
class RecoveryTimer;
} // namespace core

namespace palette {

class Board;

class PaletteWindow : public QMainWindow, public core::WorkInProgress {
    Q_OBJECT
public:
    // The board reads the pen colour and the live settings (the eraser box,
    // the pen width) from `settings` as it draws.
    explicit PaletteWindow(options::Settings& settings, QWidget* parent = nullptr);

    // The pen width, as the options slider sets it; widths below 1 are refused.
    void setPenWidth(int width);
    int penWidth() const;

    // Clear: a white board.
    void clear();
    // New: asks first when the drawing is not saved, then a white board.
    void newBoard();
    // Open: a picture file becomes the board's background (asking first, as New).
    void openPicture();
    // The picture file `path` as the background, as Open loads the chosen one
    // (the command line, a drop on the window).
    bool openPictureFile(const QString& path);
    // Save as: what the board shows is written to a picture file; false when
    // nothing was written.
    bool saveAs();
    // Coordinate: the centred axes.
    void coordinates();
    // Undo and redo of the board's steps.
    void undo();
    void redo();
    // A picture on the clipboard becomes the background (an undoable step);
    // anything else does nothing.
    void pastePicture();
    // Exit: hides the window.
    void quit();

    Board* board() const { return board_; }

    bool isModified() const;
    // Asks whether to save a drawing not yet saved (Save, Don't save,
    // Cancel); true when it may now be thrown away.
    bool settle();

    // Keeps a recovery copy of an unsaved drawing in `store`.
    void setRecovery(core::RecoveryStore* store);
    // Writes the copy now if one is due.
    void copyForRecovery();
    // Puts a recovered drawing on the board, not saved.
    void restorePicture(const QImage& picture);

    // The work in progress: the picture named opens after the question
    // about an unsaved drawing; at the end of the program the drawing is
    // asked about once (a drawing the user chose not to save is let go).
    void openFiles(const QStringList& paths) override;
    bool settleWork() override;
    bool holdsUnsettledWork() const override;
    void copyWorkForRecovery() override;
    bool restoreWork(const core::RecoveryCopy& copy) override;

Q_SIGNALS:
    // Tools > Options: the app opens the options dialog on its "Palette" tab.
    void optionsRequested();

protected:
    // A new interface language sets every caption again.
    void changeEvent(QEvent* event) override;

private:
    void createActions();
    void createDrawMenu();
    void createViewMenu();
    void createDrawingBar();
    void nameDrawingButtons();
    void retranslate();
    void updateUndoActions();
    void prepareFileDialog();
    void showStatus(const QString& message);

    Board* board_ = nullptr;
    QAction* undo_ = nullptr;
    QAction* redo_ = nullptr;
    QActionGroup* toolGroup_ = nullptr;
    QToolBar* drawingBar_ = nullptr;
    core::FileDialog cdl;
    core::RecoveryStore* recovery_ = nullptr;
    core::RecoveryTimer* recoveryTimer_ = nullptr;
    // The user chose not to save the drawing at the end of the program.
    bool released_ = false;
};

} // namespace palette

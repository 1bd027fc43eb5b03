#pragma once
// The geometry calculator's part of the main window: family launchers, the
// input panel (lists, slot captions, slots, toggles), keypad, markers, the
// calc / cleara pictures, the figure picture, title, result fields and note.
// The main window frame (menus, tool launchers) owns the actions and the
// callfocus label and hands them over; the panel drives their state.
#include "geometry/logic/calculation.h"
#include "geometry/logic/card.h"
#include "geometry/logic/catalogue.h"

#include <QObject>
#include <QPointer>

class QAction;
class QComboBox;
class QLabel;
class QWidget;

namespace geometry {

class WorkingWindow;

// Controls of the frame that the geometry calculator drives.
struct ShellControls {
    QAction* cut = nullptr;
    QAction* copy = nullptr;
    QAction* paste = nullptr;
    QAction* remove = nullptr; // menu item "delete"
    QAction* clear = nullptr;
    QAction* calculate = nullptr;
    QAction* focus = nullptr;
    QLabel* callfocus = nullptr;
};

class GeometryPanel : public QObject {
    Q_OBJECT
public:
    // Builds the controls as children of `host` (frmmain's client area).
    GeometryPanel(QWidget* host, const ShellControls& shell);
    ~GeometryPanel() override;

    // The main window's load: figure picture, flags, first kind and method,
    // title, Edit captions.
    void load();

    // Public operations of the main window.
    void sv0(int n);
    void txmod(int k);
    void rptt();
    void cstxs(int n);

    // Selection (also run by the program: start-up, determination switch).
    void selectFamily(int family);
    void selectKind(int kind);
    void selectMethod(int method);
    Selection selection() const;

    // Commands.
    void calculateCommand();
    void clearCommand();
    void determinationSwitch();

    // True when a field the Focus command looks at shows a result.
    bool anyResultShown() const;
    // What the result card needs from the window.
    CardInput cardInput() const;

    // The working of the last calculation, the unit it is shown in (also on
    // the result card's lines), and how many calculations have run.
    const Working& working() const;
    Unit unit() const { return unit_; }
    void setUnit(Unit unit) { unit_ = unit; }
    int calculations() const { return calculations_; }
    // Shows the working window (one, modeless), creating it when it is not open.
    WorkingWindow* showWorking();
    WorkingWindow* workingWindow() const;

    // Sets every caption of the panel again in the interface language (the
    // frame's language change); the slots, selection and results stay.
    void retranslate();

    // The options dialog's slot alignment.
    void setSlotAlignment(Qt::Alignment alignment);

    // The group labels and family launchers of the window's left column (the
    // frame adds its own launchers there and gives the column one face).
    QList<QWidget*> leftColumn() const;
    // The panel's controls in reading order, for the keyboard: the input
    // panel (lists, slots with their toggles, command pictures, keypad, slot
    // markers), and the result area.
    QList<QWidget*> inputOrder() const;
    QList<QWidget*> resultOrder() const;

signals:
    // The working, the selection or the slots changed (the working window follows).
    void workingChanged();

private:
    struct Controls;

    // Building (panel_build.cpp).
    void buildLeftColumn();
    void buildInputPanel();
    void buildKeypad();
    void buildResults();
    void connectControls();

    // Selection (panel_selection.cpp).
    void onListChanged(QComboBox* list, int index);
    void onListActivated(QComboBox* list, int index);
    void runListHandling(QComboBox* list, int index);
    void applyFamily(int family);
    void applyKind(int kind);
    void applyMethod(int method);
    void applyRow(const MethodRow& row, bool methodChoice);
    void highlightFamily(int family);
    void showFamilyList(int family);
    void showMethodList(int family, int kind);
    void showPicture(int family, int kind);
    QComboBox* methodListOf(int family, int kind) const;

    // Slots, keypad and Edit commands (panel_slots.cpp).
    void onSlotTextChanged(int slot);
    void toggleSqr(int slot);
    void toggleLock(int slot);
    void keypadAppend(const QString& text);
    void keypadBackSpace();
    void cutCommand();
    void copyCommand();
    void pasteCommand();
    void deleteCommand();
    void setEditCaptions(int slot);
    // Every slot's Sqr(x) and Lock flags off, the boxes writable.
    void resetSlotFlags();

    // Results (panel_calculation.cpp).
    // Brings the slots, title, fields and Focus availability in line with the state.
    void render();

    Controls* c_;
    ShellControls shell_;
    QWidget* host_;
    Unit unit_ = Unit::None;
    int calculations_ = 0;
    QPointer<WorkingWindow> working_;
};

} // namespace geometry

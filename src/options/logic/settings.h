#pragma once
// The live settings: the store of the user's choices for the main window, the
// calculator and the drawing board, held in memory for one run, and the
// options dialog's controls that another window reads as they stand. Only the
// options dialog writes them; readers look at the fields whenever they need a
// value.
#include <QString>
#include <QtGlobal>
#include <array>

namespace options {

// Alignment of the main window's input slots.
enum class SlotAlignment : quint8 { Left = 0, Right = 1, Middle = 2 };
// Angle unit of the calculator's trigonometric keys.
enum class AngleUnit : quint8 { Degree = 0, Radian = 1, Gradient = 2 };

// The options dialog's controls as they stand, for the windows that read the
// dialog rather than the store. While no dialog exists they read as a new
// dialog's: the "Eraser" box checked.
struct DialogControls {
    bool eraser = true; // the "Eraser" box: the drawing board's right button erases
};

struct Settings {
    // The store, written by the dialog's Save.
    QString mainmenu_backgroundpicture; // path shown at the last Save
    SlotAlignment mainmenu_alignment = SlotAlignment::Left;
    AngleUnit calculator_trigonometricfunctions = AngleUnit::Degree;
    std::array<float, 3> palette_color = {0, 0, 0}; // red, green, blue, short numbers
    qint16 palette_drawwidth = 0;                   // 1 to 50 once saved
    bool palette_eraser = false;                    // the "Eraser" box at the last Save
    // Written by the dialog as its controls change.
    DialogControls live;
};

// How often either settings dialog (options, text format) has been opened in
// this run; the first opening fills fixed defaults instead of the store.
class DialogOpenings {
public:
    // Counts one opening; true when it is the first of the run.
    bool open() { return ++count_ == 1; }
    int count() const { return count_; }

private:
    int count_ = 0;
};

} // namespace options

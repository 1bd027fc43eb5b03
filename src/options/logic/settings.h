#pragma once
// The settings: the store of the user's choices for the main window, the
// calculator and the drawing board, held in memory for one run, and the live
// settings the drawing board reads as the options dialog's controls stand.
// Readers look at the fields whenever they need a value; no window asks
// another for a setting.
#include <QString>
#include <QtGlobal>
#include <array>
#include <optional>

namespace options {

// Alignment of the main window's input slots.
enum class SlotAlignment : quint8 { Left = 0, Right = 1, Middle = 2 };
// Angle unit of the calculator's trigonometric keys.
enum class AngleUnit : quint8 { Degree = 0, Radian = 1, Gradient = 2 };

// The live settings: what the options dialog's controls hold as they stand,
// read by the drawing board whenever it draws (not what Save stored).
struct LiveSettings {
    // The "Eraser" box: the board's right button erases. While no dialog
    // exists it reads as a new dialog's: checked.
    bool eraser = true;
    // The board's pen width: the slider writes it as it moves (whether the
    // dialog is then saved or not), the board's Coordinate sets 1. Nothing
    // until a board or the slider set it: a board made then takes the stored
    // width; a board that goes takes its width with it.
    std::optional<int> penWidth;
};

struct Settings {
    // The store, written by the dialog's Save.
    QString mainmenu_backgroundpicture; // path shown at the last Save
    SlotAlignment mainmenu_alignment = SlotAlignment::Left;
    AngleUnit calculator_trigonometricfunctions = AngleUnit::Degree;
    std::array<float, 3> palette_color = {0, 0, 0}; // red, green, blue, short numbers
    qint16 palette_drawwidth = 0;                   // 1 to 50 once saved
    bool palette_eraser = false;                    // the "Eraser" box at the last Save
    // Written by the dialog as its controls change, and by the board.
    LiveSettings live;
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

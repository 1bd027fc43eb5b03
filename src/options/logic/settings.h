#pragma once
// The settings store: the user's choices for the main window, the calculator
// and the drawing board, held in memory for one run. Only the options dialog
// writes it; readers look at the fields whenever they need a value.
#include <QString>
#include <QtGlobal>
#include <array>

namespace options {

// Alignment of the main window's input slots.
enum class SlotAlignment : quint8 { Left = 0, Right = 1, Middle = 2 };
// Angle unit of the calculator's trigonometric keys.
enum class AngleUnit : quint8 { Degree = 0, Radian = 1, Gradient = 2 };

struct Settings {
    QString mainmenu_backgroundpicture;             // path shown at the last Save
    quint8 mainmenu_alignment = 0;                  // a SlotAlignment
    quint8 calculator_trigonometricfunctions = 0;   // an AngleUnit
    std::array<float, 3> palette_color = {0, 0, 0}; // red, green, blue, short numbers
    qint16 palette_drawwidth = 0;                   // 1 to 50 once saved
    bool palette_eraser = false;                    // the Eraser box at the last Save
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

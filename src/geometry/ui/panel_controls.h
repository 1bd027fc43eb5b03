#pragma once
// The widgets of the geometry panel and the input slot box. Private to the
// panel's source files.
#include "geometry/logic/catalogue.h"
#include "geometry/logic/panelstate.h"
#include "geometry/ui/geometrypanel.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <array>
#include <map>
#include <vector>

class QFrame;
class QLabel;
class QPushButton;

namespace core {
class ClickLabel;
}

namespace geometry {

// An input slot: a line edit that reports mouse presses (the active slot
// follows clicks, not keyboard focus), runs Enter as a command and limits
// typing, and only typing, to 14 characters.
class SlotEdit : public QLineEdit {
    Q_OBJECT
public:
    static constexpr int typingLimit = 14;
    explicit SlotEdit(QWidget* parent) : QLineEdit(parent) {}

signals:
    void pressed();
    void enterPressed();

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    bool roomFor(const QString& typed) const;
    bool isWindowShortcut(const QKeyEvent* event) const;
};

// A drop-down list of the panel whose pop-up is built the first time it
// opens: a font change builds a list's pop-up at once, and the panel's many
// lists, of which two show at a time, would otherwise all carry one from the
// start. Opened, the pop-up has the list's face; with `wideAsEntries`, it is
// as wide as its longest entry.
class PanelList : public QComboBox {
public:
    PanelList(QWidget* parent, bool wideAsEntries) : QComboBox(parent), wideAsEntries_(wideAsEntries) {}
    void showPopup() override;

protected:
    void changeEvent(QEvent* event) override;

private:
    bool wideAsEntries_;
    bool popupReady_ = false;
};

struct GeometryPanel::Controls {
    // Left column.
    QLabel* Label21 = nullptr;
    QLabel* Label1 = nullptr;
    std::array<core::ClickLabel*, familyCount> launchers{};
    std::array<QFrame*, familyCount> le{};

    // Input panel.
    QFrame* Shape2 = nullptr;
    QLabel* Label14 = nullptr;
    QLabel* Label7 = nullptr;
    std::array<QComboBox*, familyCount> familyLists{};
    std::map<QString, QComboBox*> methodLists; // by objectName
    std::array<QLabel*, captionCount> captions{};
    std::array<SlotEdit*, 4> Text{};
    std::array<core::ClickLabel*, 4> cstx{};
    std::array<core::ClickLabel*, 4> lktx{};

    // Keypad, markers, command pictures.
    std::array<QPushButton*, 10> key{};
    QPushButton* keypoint = nullptr;
    QPushButton* BackSpace = nullptr;
    std::array<QFrame*, 4> SL{};
    std::array<core::ClickLabel*, 4> SV{};
    std::array<QFrame*, 3> lines{}; // Line7, Line8, Line9
    core::ClickLabel* calc = nullptr;
    core::ClickLabel* cleara = nullptr;

    // Right half.
    QFrame* board = nullptr;
    QLabel* labelsample = nullptr;
    QLabel* pic = nullptr;
    QLabel* labelv = nullptr;
    std::array<QLabel*, fieldCount> fields{};
    core::ClickLabel* labeldetermine = nullptr;
    QLabel* labelattention = nullptr;

    // State that is not held by the widgets themselves.
    // The face width (QFont stretch) of the slot caption column, one for
    // every caption the catalogue shows there.
    int captionStretch = QFont::Unstretched;
    // What the panel shows, as a value; the widgets render it.
    PanelState state;
    // Set while the widgets are brought in line with the state.
    bool rendering = false;
    // The list whose index change has just been handled; the activation
    // that follows it must not run the handling a second time.
    QPointer<QComboBox> changedList;

    QLabel* field(Field f) const { return fields[size_t(f)]; }
    QLabel* caption(Caption c) const { return captions[size_t(c)]; }
};

// Places a slot caption at (left, top) in twips with its font size, "Segoe UI
// Semibold" bold at the column's stretch, ending before the slots.
void placeSlotCaption(QLabel* label, int left, int top, double pointSize, int stretch);

} // namespace geometry

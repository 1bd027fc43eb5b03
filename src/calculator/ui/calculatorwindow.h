#pragma once
// frmCalculator, the pocket calculator: a display, a process line, a grid of
// keys and the Edit and Tools menus. Buttons, keyboard keys and menu items all
// press the same engine functions; the angle unit is read from the settings
// store at every press of a trigonometric key.
#include "calculator/logic/engine.h"
#include "options/logic/settings.h"

#include <QMainWindow>
#include <map>

class QAction;
class QLineEdit;
class QMenu;
class QPushButton;

namespace calculator {

struct KeyDefinition;

class CalculatorWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit CalculatorWindow(const options::Settings& settings, QWidget* parent = nullptr);

    // "Copy(&C)": the display text onto the clipboard.
    void copy();
    // "Paste(&P)": the clipboard's number onto the display and into an operand.
    void paste();
    // "CE", also "Clear(&L)".
    void clearEntry();

    const Engine& engine() const { return engine_; }

Q_SIGNALS:
    // Tools > Options: the app opens the options dialog on its "Calculator" tab.
    void optionsRequested();
    // Emitted when the window closes.
    void closed();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void createDisplays(QWidget* client);
    void createKeys(QWidget* client);
    void createActions();
    void createMenus();
    void press(const KeyDefinition& key);
    void refresh();
    // The button a keyboard key stands for, or nullptr.
    QPushButton* buttonForKey(const QKeyEvent* event) const;

    const options::Settings& settings_;
    Engine engine_;

    std::map<const KeyDefinition*, QPushButton*> buttons_; // the keypad's buttons
    QLineEdit* display = nullptr;                          // tt
    QLineEdit* processLine = nullptr;                      // processdisplay

    QMenu* editMenu = nullptr;        // menuedit
    QMenu* toolsMenu = nullptr;       // menutools
    QAction* copyAction = nullptr;    // menucopy
    QAction* pasteAction = nullptr;   // menupaste
    QAction* editSeparator = nullptr; // menuline1
    QAction* clearAction = nullptr;   // menuclear
    QAction* optionsAction = nullptr; // menuoptions
};

} // namespace calculator

#pragma once
// frmCalculator, the pocket calculator: a display, a process line, a grid of
// keys and the Edit and Tools menus. Buttons, keyboard keys and menu items all
// press the same engine functions; the angle unit is read from the settings
// store at every press of a trigonometric key.
//
// Beside it, the school mode (SchoolPanel): switched by the menu item
// `schoolmode` and the check box `schoolswitch` in the menu bar. The pocket
// calculator's state is never touched by it; the school mode's own state
// (the switch, tape, memory, Ans) lives in a SchoolSession that outlasts the
// window when the application hands one in.
#include "calculator/logic/engine.h"
#include "calculator/logic/school.h"
#include "options/logic/settings.h"

#include <QMainWindow>
#include <map>
#include <memory>

class QAction;
class QCheckBox;
class QLineEdit;
class QMenu;
class QPushButton;

namespace calculator {

struct KeyDefinition;
class SchoolPanel;

class CalculatorWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit CalculatorWindow(const options::Settings& settings, QWidget* parent = nullptr);
    // With the school mode's state kept by the caller for the run.
    CalculatorWindow(const options::Settings& settings, SchoolSession& school, QWidget* parent = nullptr);
    ~CalculatorWindow() override;

    // "Copy(&C)": the display text onto the clipboard.
    void copy();
    // "Paste(&P)": the clipboard's number onto the display and into an operand.
    void paste();
    // "CE", also "Clear(&L)".
    void clearEntry();

    const Engine& engine() const { return engine_; }

    // schoolmode: the school mode on, or the pocket calculator.
    void setSchoolMode(bool on);
    bool schoolMode() const { return school_->schoolMode; }
    const SchoolSession& school() const { return *school_; }

Q_SIGNALS:
    // tapetoeditor: the app opens `text` as a new document of the editor.
    void tapeToEditor(const QString& text);
    // Tools > Options: the app opens the options dialog on its "Calculator" tab.
    void optionsRequested();
    // Emitted when the window closes.
    void closed();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void createSchoolActions();
    SchoolPanel& schoolPanel();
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

    std::unique_ptr<SchoolSession> ownSchool_; // when no session was handed in
    SchoolSession* school_ = nullptr;
    QWidget* pocketClient_ = nullptr;
    SchoolPanel* schoolPanel_ = nullptr; // made when the school mode is first used
    QSize pocketSize_;
    QCheckBox* schoolswitch = nullptr;
    QMenu* schoolMenu = nullptr;           // menuschool, in the menu bar in school mode
    QAction* schoolmodeAction = nullptr;   // schoolmode
    QAction* toggleexactAction = nullptr;  // toggleexact
    QAction* savetapeAction = nullptr;     // savetape
    QAction* tapetoeditorAction = nullptr; // tapetoeditor
};

} // namespace calculator

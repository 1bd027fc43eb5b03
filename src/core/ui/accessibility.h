#pragma once
// Keyboard reach and screen-reader support shared by every window: arrow keys
// inside a group of controls, Enter on buttons, lists that keep the focus
// while stepped through, window roles and spoken results.
#include <QList>
#include <QString>
#include <functional>

class QAbstractButton;
class QComboBox;
class QWidget;

namespace core {

// Installs, once, what makes the suite's own controls known to screen
// readers: clickable labels as buttons or check boxes, plain top-level
// widgets as windows or dialogs, and the result announcer.
void installAccessibility();

// The arrow keys move the focus from a member of `members` to the nearest
// visible, enabled member in the arrow's direction (a grid moves by rows and
// columns, a column by Up and Down, a row by Left and Right). At the edge of
// the group the focus stays. Tab still visits every member.
void makeArrowGroup(const QList<QWidget*>& members);

// Enter and Return press `button` while it has the focus, as Space does.
void pressOnEnter(QAbstractButton* button);

// Draws the focus frame over `widget` while it has the focus (for buttons
// whose colours hide the style's own focus mark).
void markFocus(QWidget* widget);
// Paints the focus frame on `widget` (from its paint event): a dotted line
// over a solid one of the opposite lightness, so that it shows on any
// colour or picture.
void paintFocusFrame(QWidget* widget);

// The arrow, Page and Home/End keys on the closed `list` step through its
// entries and leave the focus in the list, whatever the list's handlers do
// with the focus; choosing from the open list is left as it is.
void keepFocusWhileStepping(QComboBox* list);

// Escape in `window` runs `cancel` (the window's Cancel or close).
void cancelOnEscape(QWidget* window, std::function<void()> cancel);

// Gives the focus to the first control of `window` in its tab order.
void focusFirstControl(QWidget* window);

// Sets the tab order of `controls` to the order given (reading order);
// controls that take no focus are left out.
void setTabOrder(const QList<QWidget*>& controls);

// Says `text` to a screen reader without moving the focus: a notification
// of `window` that shows with the text as its name. Nothing a mouse user
// sees changes.
void announce(QWidget* window, const QString& text);

} // namespace core

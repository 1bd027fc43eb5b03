#pragma once
// Windows that fit small screens: a window larger than its screen's available
// area (a laptop's 1366 × 768, a large scale factor) is made as large as the
// area allows and what it holds scrolls, so no control runs off the screen.
#include <QSize>
#include <functional>

class QMainWindow;
class QPainter;
class QWidget;

namespace core {

// Keeps `window` inside its screen's available area from now on. A window
// that fits is left exactly as it is. One that would not fit (when shown,
// when it grows, when it moves to another screen) is limited to the area and
// its controls go into a scroll area named "screenfit" (for a main window:
// its central widget), in which the focus brings the focused control into
// view; given the room again, it takes back the size it asked for.
// `paintBackground`, for a window that paints its own picture behind its
// controls, paints that picture (at the window's own coordinates) so that it
// scrolls with them. Call once, at the end of the window's constructor.
void fitOnScreen(QWidget* window, std::function<void(QPainter&)> paintBackground = {});

// The size `window` asked for, which fitOnScreen() may have limited.
QSize wantedSize(const QWidget* window);

// A main window's central widget as the window made it, inside the scroll
// area of fitOnScreen() or not.
QWidget* centralContent(const QMainWindow* window);
// Puts `content` in the place of the main window's central widget (inside
// the scroll area when there is one) and returns the widget that stood
// there, which is now the window's hidden child.
QWidget* replaceCentralContent(QMainWindow* window, QWidget* content);

} // namespace core

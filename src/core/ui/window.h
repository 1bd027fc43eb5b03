#pragma once
// Small pieces every window is built from: centring, picture buttons and
// labels placed by twips.
#include <QFont>
#include <QKeySequence>
#include <QObject>
#include <QString>
#include <QtGlobal>
#include <functional>
#include <optional>

class QAction;
class QLabel;
class QMenu;
class QPixmap;
class QWidget;

namespace core {

class ClickLabel;

// A window with a fixed single border: title bar, system menu, minimise and
// close boxes, no maximise box.
inline constexpr Qt::WindowFlags fixedSingleBorder =
    Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
    Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;

// Tells when a window has closed: `closed` is emitted after the window's own
// close handling has accepted a close (one it refuses sends nothing). Made a
// child of the window in its constructor; connect `closed` to the window's
// own signal.
class CloseWatch : public QObject {
    Q_OBJECT
public:
    explicit CloseWatch(QWidget* window);

Q_SIGNALS:
    void closed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// A menu item or command owned by `owner`, with its object name, caption and
// shortcut (which works while `owner`'s window is active).
QAction* makeAction(QObject* owner, const QString& name, const QString& caption,
                    const QKeySequence& shortcut = {});
// The same, running `run` whenever it is triggered.
QAction* makeAction(QObject* owner, const QString& name, const QString& caption, const QKeySequence& shortcut,
                    std::function<void()> run);
// The same, listed at the end of `menu`.
QAction* addMenuItem(QMenu* menu, QObject* owner, const QString& name, const QString& caption,
                     const QKeySequence& shortcut = {});

// Moves a window so that it stands in the middle of its screen's available
// area; one larger than the area keeps its title bar on the screen.
void centreOnScreen(QWidget* window);
// Moves a window, never resizing it, the least distance that keeps it inside
// its screen's available area (after it has grown, say).
void keepOnScreen(QWidget* window);

// How a button's picture fills the button: stretched to it, or scaled to fit
// inside it with its proportions kept (the button must be sized first).
enum class PictureFit { Stretch, KeepAspect };

// A label used as a button, placed at (left, top) sized width × height in
// twips, showing a picture from the Data folder (its companion drawn at twice
// the size on a screen whose pixel ratio is above 1); its word stands in when
// the picture is missing (the button then has no pixmap). Has the accessible
// name `word`.
ClickLabel* makePictureButton(QWidget* parent, const QString& name, const QString& relativePicture,
                              const QString& word, int left, int top, int width, int height,
                              PictureFit fit = PictureFit::Stretch);
// The same showing a picture drawn for it, of the button's size.
ClickLabel* makePictureButton(QWidget* parent, const QString& name, const QPixmap& picture,
                              const QString& word, int left, int top, int width, int height);

// What a label looks like; sizes and places in twips, colours as colour numbers.
struct LabelStyle {
    std::optional<QFont> font;
    std::optional<qint32> foreground;
    std::optional<qint32> background; // filled; nothing leaves it see-through
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
};

// A label with its object name and caption at (left, top) sized width × height.
QLabel* makeLabel(QWidget* parent, const QString& name, const QString& caption, int left, int top, int width,
                  int height, const LabelStyle& style = {});
// The same look on a clickable label.
ClickLabel* makeClickLabel(QWidget* parent, const QString& name, const QString& caption, int left, int top,
                           int width, int height, const LabelStyle& style = {});

} // namespace core

/*
 * Helpers that build and position the suite's windows and controls. CloseWatch filters its parent
 * window's close events and signals only after the window accepts a close. makeAction and
 * addMenuItem create named actions parented to an owner. centreOnScreen and keepOnScreen place a
 * window against its screen's available area through keptInside(). The picture-button and label
 * factories share private helpers that set the object name, geometry (via place()) and look.
 */
#include "core/ui/window.h"

#include "core/logic/placement.h"
#include "core/ui/clicklabel.h"
#include "core/ui/colors.h"
#include "core/ui/layout.h"
#include "core/ui/pictures.h"

#include <QAction>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

namespace core {

// Parenting to the window ties the watch's lifetime to it and lets eventFilter recognise the
// window as parent().
CloseWatch::CloseWatch(QWidget* window) : QObject(window)
{
    window->installEventFilter(this);
}

bool CloseWatch::eventFilter(QObject* watched, QEvent* event)
{
    // Only Close events of the watched window are handled; every other event passes on untouched.
    if (event->type() != QEvent::Close || watched != parent())
        return false;
    // The window's own handling decides first (it may refuse the close);
    // the event has then been delivered, so it goes no further.
    watched->event(event);
    if (event->isAccepted())
        Q_EMIT closed();
    // Returning true stops Qt from delivering the event a second time, so the window's close
    // handling runs once either way.
    return true;
}

QAction* makeAction(QObject* owner, const QString& name, const QString& caption, const QKeySequence& shortcut)
{
    auto* action = new QAction(caption, owner);
    action->setObjectName(name);
    action->setShortcut(shortcut);
    return action;
}

QAction* makeAction(QObject* owner, const QString& name, const QString& caption, const QKeySequence& shortcut,
                    std::function<void()> run)
{
    QAction* action = makeAction(owner, name, caption, shortcut);
    // The owner is the connection's context, so the connection ends when the owner is destroyed.
    // The checked argument of triggered is dropped.
    QObject::connect(action, &QAction::triggered, owner, [run = std::move(run)] { run(); });
    return action;
}

QAction* addMenuItem(QMenu* menu, QObject* owner, const QString& name, const QString& caption,
                     const QKeySequence& shortcut)
{
    QAction* action = makeAction(owner, name, caption, shortcut);
    menu->addAction(action);
    return action;
}

void centreOnScreen(QWidget* window)
{
    // A window not yet on a screen uses the primary screen; with no screen at all it is left where
    // it is.
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // The frame size includes the title bar and borders, so the whole window is centred, not just
    // its client area.
    QRect frame(QPoint(0, 0), window->frameGeometry().size());
    frame.moveCenter(screen->availableGeometry().center());
    window->move(keptInside(frame, screen->availableGeometry()));
}

void keepOnScreen(QWidget* window)
{
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QPoint topLeft = keptInside(window->frameGeometry(), screen->availableGeometry());
    // Moves only when the position actually changes, so a window already inside gets no move.
    if (topLeft != window->frameGeometry().topLeft())
        window->move(topLeft);
}

namespace {

// Shared start of both picture-button kinds: name, place, pointing cursor, accessible name and
// centred content.
ClickLabel* makeButton(QWidget* parent, const QString& name, const QString& word, int left, int top,
                       int width, int height)
{
    auto* button = new ClickLabel(parent);
    button->setObjectName(name);
    place(button, left, top, width, height);
    button->setCursor(Qt::PointingHandCursor);
    button->setAccessibleName(word);
    button->setAlignment(Qt::AlignCenter);
    return button;
}

} // namespace

ClickLabel* makePictureButton(QWidget* parent, const QString& name, const QString& relativePicture,
                              const QString& word, int left, int top, int width, int height, PictureFit fit)
{
    ClickLabel* button = makeButton(parent, name, word, left, top, width, height);
    // On a high-density screen this is above 1, say 2.
    const qreal ratio = button->devicePixelRatioF();
    const auto image = loadDataPicture(relativePicture, ratio);
    // With no picture found, the word is shown as text.
    if (!image) {
        button->setText(word);
    } else if (fit == PictureFit::Stretch) {
        button->setPixmap(QPixmap::fromImage(*image));
        button->setScaledContents(true);
    } else {
        // Scaled for the screen's pixels, so a sharper picture stays sharp.
        QImage fitted = image->scaled(button->size() * ratio, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        fitted.setDevicePixelRatio(ratio);
        button->setPixmap(QPixmap::fromImage(fitted));
    }
    return button;
}

ClickLabel* makePictureButton(QWidget* parent, const QString& name, const QPixmap& picture,
                              const QString& word, int left, int top, int width, int height)
{
    ClickLabel* button = makeButton(parent, name, word, left, top, width, height);
    button->setPixmap(picture);
    return button;
}

namespace {

// Applies only the style parts that are set, but always the alignment. As a template, QLabel and
// ClickLabel each come back as their own type.
template <class Label>
Label* styled(Label* label, const QString& name, int left, int top, int width, int height,
              const LabelStyle& style)
{
    label->setObjectName(name);
    if (style.font)
        label->setFont(*style.font);
    if (style.foreground)
        setForeground(label, *style.foreground);
    if (style.background)
        setBackground(label, *style.background);
    label->setAlignment(style.alignment);
    place(label, left, top, width, height);
    return label;
}

} // namespace

QLabel* makeLabel(QWidget* parent, const QString& name, const QString& caption, int left, int top, int width,
                  int height, const LabelStyle& style)
{
    return styled(new QLabel(caption, parent), name, left, top, width, height, style);
}

ClickLabel* makeClickLabel(QWidget* parent, const QString& name, const QString& caption, int left, int top,
                           int width, int height, const LabelStyle& style)
{
    auto* label = styled(new ClickLabel(caption, parent), name, left, top, width, height, style);
    // Only the clickable kind gets the pointing cursor.
    label->setCursor(Qt::PointingHandCursor);
    return label;
}

} // namespace core

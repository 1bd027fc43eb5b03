/*
 * Gives the suite's widgets keyboard reach and screen-reader roles through small helper objects
 * and an accessibility factory. Each public function makes a helper QObject parented to the widget
 * it watches, or to a group's first member, so the helper goes when that widget goes and needs no
 * other bookkeeping. suiteAccessible, registered once, answers only for clickable labels,
 * announcer widgets and plain top-level windows, and returns null for everything else so other
 * interfaces apply. announce() reuses one hidden announcer child per window; the dynamic property
 * it sets is what the factory reads to give that child the Notification role.
 */
#include "core/ui/accessibility.h"

#include "core/ui/clicklabel.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QDialog>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QShortcut>

#include <limits>

namespace core {

namespace {

// Set to true on each announcer widget; suiteAccessible reads it to give that widget the
// Notification role.
const char* const announcerProperty = "torvaneAnnouncer";

// What a screen reader sees of a clickable label: a button (a check box or a
// radio button when it is on or off) named by its accessible name, else by
// its caption as shown (no "&", no padding runs), that a press action clicks.
class ClickLabelAccessible : public QAccessibleWidget {
public:
    explicit ClickLabelAccessible(ClickLabel* label) : QAccessibleWidget(label, QAccessible::Button) {}

    ClickLabel* label() const { return static_cast<ClickLabel*>(widget()); }

    QAccessible::Role role() const override
    {
        switch (label()->checkable()) {
        case ClickLabel::Checkable::Toggle:
            return QAccessible::CheckBox;
        case ClickLabel::Checkable::OneOfGroup:
            return QAccessible::RadioButton;
        case ClickLabel::Checkable::No:
            break;
        }
        return QAccessible::Button;
    }

    // Checked state is reported only for checkable labels. A label shown as disabled is reported
    // disabled whatever the widget's own enabled state is.
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        if (label()->checkable() != ClickLabel::Checkable::No) {
            state.checkable = true;
            state.checked = label()->isChecked();
        }
        if (label()->isShownDisabled())
            state.disabled = true;
        return state;
    }

    QString text(QAccessible::Text t) const override
    {
        // Only the name is replaced; every other text kind comes from the base interface.
        if (t != QAccessible::Name)
            return QAccessibleWidget::text(t);
        if (!label()->accessibleName().isEmpty())
            return label()->accessibleName();
        return shownCaption(label()->text());
    }

    // Press (and Toggle for a toggle) click the label; the widget's own
    // actions (taking the focus) stay.
    QStringList actionNames() const override
    {
        // Press comes first, then Toggle for a toggle, then any base action not already listed, so
        // no name appears twice.
        QStringList names{pressAction()};
        if (label()->checkable() == ClickLabel::Checkable::Toggle)
            names << toggleAction();
        for (const QString& name : QAccessibleWidget::actionNames())
            if (!names.contains(name))
                names << name;
        return names;
    }

    void doAction(const QString& action) override
    {
        // On a disabled widget Press and Toggle do nothing, and they are still not handed to the
        // base class.
        if (action == pressAction() || action == toggleAction()) {
            if (widget()->isEnabled())
                emit label()->clicked();
            return;
        }
        QAccessibleWidget::doAction(action);
    }

    // Example: "  &&Save   &File " keeps the first "&" because another follows, drops the second
    // and the last, and simplified() then gives "&Save File".
    static QString shownCaption(QString caption)
    {
        // Every "&" goes but one that another "&" follows ("&&" shows one).
        QString shown;
        shown.reserve(caption.size());
        for (qsizetype i = 0; i < caption.size(); ++i)
            if (caption[i] != u'&' || (i + 1 < caption.size() && caption[i + 1] == u'&'))
                shown += caption[i];
        return shown.simplified();
    }
};

// A window built on a plain widget (not a main window or a dialog class).
bool isPlainWindow(const QString& className, QObject* object)
{
    // The name must be the object's own class, so a widget is judged once by its own class name
    // and not again under the name of any class it derives from.
    if (!object->isWidgetType() || className != QLatin1String(object->metaObject()->className()))
        return false;
    auto* widget = static_cast<QWidget*>(object);
    // Main windows, dialogs and menus get no interface from here and keep their default ones.
    if (!widget->isWindow() || qobject_cast<QMainWindow*>(widget) || qobject_cast<QDialog*>(widget) ||
        qobject_cast<QMenu*>(widget))
        return false;
    const Qt::WindowType type = widget->windowType();
    return type == Qt::Window || type == Qt::Dialog || type == Qt::SplashScreen || type == Qt::Tool;
}

QAccessibleInterface* suiteAccessible(const QString& className, QObject* object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (className == QLatin1String(ClickLabel::staticMetaObject.className()))
        return new ClickLabelAccessible(static_cast<ClickLabel*>(object));
    if (object->property(announcerProperty).toBool())
        return new QAccessibleWidget(widget, QAccessible::Notification);
    // A widget of the Dialog type, or any modal one, is a dialog; every other plain window is a
    // window.
    if (isPlainWindow(className, object))
        return new QAccessibleWidget(widget, widget->windowType() == Qt::Dialog || widget->isModal()
                                                 ? QAccessible::Dialog
                                                 : QAccessible::Window);
    return nullptr;
}

bool isArrow(int key)
{
    return key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
}

// Only the keypad modifier may come with a key that navigates or presses.
bool plainKey(const QKeyEvent* event)
{
    // An arrow key from the numeric keypad still counts, while Shift+Arrow or Ctrl+Enter are left
    // to the widget.
    return (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

bool reachable(const QWidget* widget)
{
    return widget && widget->isVisible() && widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus);
}

class ArrowGroup : public QObject {
public:
    // Members are held as QPointer, so a deleted member reads as null and reachable() skips it.
    // One filter object watches every member.
    ArrowGroup(const QList<QWidget*>& members, QObject* parent) : QObject(parent)
    {
        for (QWidget* member : members) {
            members_.append(member);
            member->installEventFilter(this);
        }
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (!isArrow(key->key()) || !plainKey(key))
            return false;
        auto* from = static_cast<QWidget*>(watched);
        if (QWidget* to = nearest(from, key->key()))
            to->setFocus(Qt::TabFocusReason);
        // Every plain arrow on a member is consumed, even when no member lies in that direction,
        // so at the edge the focus stays put and the widget never sees the arrow itself.
        return true;
    }

private:
    // The member nearest to `from` in the arrow's direction: the distance
    // along the arrow counts once, the distance across it twice, so a grid
    // moves along its rows and columns.
    QWidget* nearest(QWidget* from, int arrow) const
    {
        QWidget* window = from->window();
        // Centres are mapped into window coordinates so members under different parents can be
        // compared.
        const QPoint start = from->mapTo(window, from->rect().center());
        QWidget* best = nullptr;
        qint64 bestScore = std::numeric_limits<qint64>::max();
        for (const QPointer<QWidget>& member : members_) {
            if (member == from || !reachable(member) || member->window() != window)
                continue;
            const QPoint delta = member->mapTo(window, member->rect().center()) - start;
            int along = 0;
            int across = 0;
            switch (arrow) {
            case Qt::Key_Left:
                along = -delta.x(), across = delta.y();
                break;
            case Qt::Key_Right:
                along = delta.x(), across = delta.y();
                break;
            case Qt::Key_Up:
                along = -delta.y(), across = delta.x();
                break;
            default:
                along = delta.y(), across = delta.x();
                break;
            }
            // A member must be more than 2 pixels ahead. A neighbour whose centre is level with
            // the start, or off by only a pixel or two, is never picked for that arrow.
            if (along <= 2)
                continue;
            // Example: Right from (0,0). A member at (100,0) scores 100, and one at (40,40) scores
            // 40+80=120, so the focus stays on the row.
            const qint64 score = qint64(along) + 2 * qint64(std::abs(across));
            if (score < bestScore) {
                bestScore = score;
                best = member;
            }
        }
        return best;
    }

    QList<QPointer<QWidget>> members_;
};

class EnterPresses : public QObject {
public:
    explicit EnterPresses(QAbstractButton* button) : QObject(button) { button->installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) || !plainKey(key))
            return false;
        auto* button = static_cast<QAbstractButton*>(watched);
        // Auto-repeated Enter and Enter on a disabled button are still consumed, so holding Enter
        // presses the button only once.
        if (!key->isAutoRepeat() && button->isEnabled())
            button->click();
        return true;
    }
};

class FocusMark : public QObject {
public:
    explicit FocusMark(QWidget* widget) : QObject(widget) { widget->installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* widget = static_cast<QWidget*>(watched);
        // Repainting on focus changes makes the frame appear and vanish with the focus.
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
            widget->update();
        if (event->type() != QEvent::Paint || !widget->hasFocus() || painting_)
            return false;
        // The widget paints itself first through its own event() and the frame goes on top.
        // Returning true ends normal delivery, so the widget does not paint a second time over the
        // frame. painting_ lets any paint met during that call pass through untouched.
        painting_ = true;
        static_cast<QObject*>(widget)->event(event);
        painting_ = false;
        paintFocusFrame(widget);
        return true;
    }

private:
    bool painting_ = false;
};

// The colour behind `widget`: its own fill, else that of the nearest
// ancestor that fills its background.
QColor colourBehind(const QWidget* widget)
{
    // The top-level window always counts, so the white fallback is reached only for a null widget.
    for (const QWidget* w = widget; w; w = w->parentWidget())
        if (w->autoFillBackground() || w->isWindow())
            return w->palette().color(w->backgroundRole());
    return Qt::white;
}

class SteppingKeepsFocus : public QObject {
public:
    explicit SteppingKeepsFocus(QComboBox* list) : QObject(list) { list->installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress || handling_)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        static const int steps[] = {Qt::Key_Up,       Qt::Key_Down, Qt::Key_PageUp,
                                    Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End};
        // Keys that are not stepping keys, or that carry modifiers, are handled the usual way.
        if (std::find(std::begin(steps), std::end(steps), key->key()) == std::end(steps) || !plainKey(key))
            return false;
        // QPointer, because a handler of the change may delete the list while event() runs.
        QPointer<QComboBox> list = static_cast<QComboBox*>(watched);
        // Keys that arrive while the list lacks the focus go on as usual, so choosing from the
        // open list is untouched.
        if (!list->hasFocus())
            return false;
        // The list handles the key here, so that the focus can come back to
        // it when a handler of the change has sent it elsewhere.
        handling_ = true;
        static_cast<QObject*>(list.data())->event(event);
        handling_ = false;
        // The focus comes back only if the list still exists and is shown.
        if (list && list->isVisible() && !list->hasFocus())
            list->setFocus(Qt::OtherFocusReason);
        return true;
    }

private:
    bool handling_ = false;
};

} // namespace

void installAccessibility()
{
    // A function-local static runs its initialiser once, so repeated calls, including the one in
    // every announce(), register the factory a single time.
    static const bool installed = [] {
        QAccessible::installFactory(suiteAccessible);
        return true;
    }();
    Q_UNUSED(installed);
}

void makeArrowGroup(const QList<QWidget*>& members)
{
    // An empty list makes no group. The group belongs to the first member and is deleted with it.
    if (!members.isEmpty())
        new ArrowGroup(members, members.front());
}

void pressOnEnter(QAbstractButton* button)
{
    new EnterPresses(button);
}

void markFocus(QWidget* widget)
{
    new FocusMark(widget);
}

void paintFocusFrame(QWidget* widget)
{
    // Below half lightness the background counts as dark. On a dark background the solid line is
    // black under white dots.
    const bool dark = colourBehind(widget).lightnessF() < 0.5;
    QPainter painter(widget);
    // Shrinking by one pixel keeps the right and bottom lines inside the widget.
    const QRect frame = widget->rect().adjusted(0, 0, -1, -1);
    painter.setPen(QPen(dark ? Qt::black : Qt::white, 1, Qt::SolidLine));
    painter.drawRect(frame);
    painter.setPen(QPen(dark ? Qt::white : Qt::black, 1, Qt::DotLine));
    painter.drawRect(frame);
}

void keepFocusWhileStepping(QComboBox* list)
{
    new SteppingKeepsFocus(list);
}

void cancelOnEscape(QWidget* window, std::function<void()> cancel)
{
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), window);
    escape->setObjectName(QStringLiteral("escape"));
    // The shortcut belongs to the window and fires while any widget of that window has the focus.
    // Passing the window as context ends the connection with the window.
    escape->setContext(Qt::WindowShortcut);
    QObject::connect(escape, &QShortcut::activated, window, std::move(cancel));
}

void focusFirstControl(QWidget* window)
{
    // The walk follows the focus chain and stops when it comes back round to the window.
    // isVisibleTo() lets it work before the window is shown. Controls in child windows are
    // skipped.
    QWidget* widget = window->nextInFocusChain();
    while (widget && widget != window) {
        const bool shown =
            widget->isVisibleTo(window) && widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus);
        if (shown && window->isAncestorOf(widget) && widget->window() == window) {
            widget->setFocus(Qt::TabFocusReason);
            return;
        }
        widget = widget->nextInFocusChain();
    }
}

void setTabOrder(const QList<QWidget*>& controls)
{
    QList<QWidget*> chain;
    for (QWidget* control : controls)
        if (control && control->focusPolicy() != Qt::NoFocus && !chain.contains(control))
            chain << control;
    // Null, unfocusable and repeated controls are dropped first, so each link pairs neighbours
    // that remain. Example: [a, null, b, a, c] gives a→b→c.
    for (qsizetype i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
}

void announce(QWidget* window, const QString& text)
{
    // The factory is installed here too, so the Notification role holds even when
    // installAccessibility() was never called.
    installAccessibility();
    if (!window)
        return;
    window = window->window();
    // There is one announcer per top-level window, found again as a direct child by its object
    // name.
    auto* announcer = window->findChild<QWidget*>(QStringLiteral("announcer"), Qt::FindDirectChildrenOnly);
    if (!announcer) {
        announcer = new QWidget(window);
        announcer->setObjectName(QStringLiteral("announcer"));
        announcer->setProperty(announcerProperty, true);
        announcer->setFocusPolicy(Qt::NoFocus);
        announcer->setAttribute(Qt::WA_TransparentForMouseEvents);
        // Zero size, no focus and transparency to the mouse keep it invisible and out of reach.
        announcer->setGeometry(0, 0, 0, 0);
    }
    // Showing the notification anew is what a screen reader speaks; its
    // name is the text.
    announcer->hide();
    announcer->setAccessibleName(text);
    // In a hidden window the announcer stays hidden, and the text is dropped until the next
    // announce().
    if (window->isVisible())
        announcer->show();
}

} // namespace core

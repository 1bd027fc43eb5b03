/*
 * A seeded random user drives the application through text lines. pick inspects the windows within
 * reach and produces one line naming an action and its target. note passes the line to the record
 * callback, and perform parses it and plays it with Qt events. Widgets are named by
 * slash-separated paths of percent-encoded object or class names with #n sibling indices, so a
 * recorded line finds the same widget again in a later process. Questions raised inside an
 * action's nested event loop are answered by a 5 ms timer through answerFor. answerFor draws from
 * the same random source or, during replay, takes the recorded answer lines that follow each
 * action.
 */
#include "support_randomuser.h"

#include "support_desktop.h"

#include "app/mainwindow.h"
#include "app/toolwindows.h"
#include "core/ui/filedialog.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTest>
#include <QTextEdit>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <QWheelEvent>
#include <algorithm>

namespace desktoptest {
namespace {

// ---- Naming widgets so that a line finds them again --------------------

QString segmentName(const QObject* object)
{
    // An empty object name falls back to the class name, so an unnamed QLineEdit becomes the
    // segment QLineEdit.
    return object->objectName().isEmpty() ? QString::fromLatin1(object->metaObject()->className())
                                          : object->objectName();
}

QString encode(const QString& text)
{
    // Letters, digits and the listed characters stay as they are, and everything else becomes %XX.
    // A space therefore becomes %20, which keeps each argument whole when a line is split on
    // spaces.
    return QString::fromLatin1(QUrl::toPercentEncoding(text, "/#()_-.,:"));
}

QString decode(const QString& text)
{
    // The encoded form is pure ASCII, so toLatin1 loses nothing, and fromPercentEncoding turns the
    // UTF-8 bytes behind each %XX back into the original text.
    return QUrl::fromPercentEncoding(text.toLatin1());
}

QString windowName(const QWidget* window)
{
    // The active popup, often a menu without a stable name, is called @popup. findWindow then
    // resolves it to whichever popup is active when the line is played.
    if (window == QApplication::activePopupWidget())
        return QStringLiteral("@popup");
    return encode(segmentName(window));
}

QWidget* findWindow(const QString& name)
{
    if (name == QStringLiteral("@popup"))
        return QApplication::activePopupWidget();
    const QString wanted = decode(name);
    // The active modal widget is tried before the other top-levels, so when a visible window
    // shares its name, the one that takes input is chosen.
    if (QWidget* modal = QApplication::activeModalWidget(); modal && segmentName(modal) == wanted)
        return modal;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && segmentName(window) == wanted)
            return window;
    return nullptr;
}

QString pathOf(QWidget* widget)
{
    QStringList segments;
    QWidget* current = widget;
    // The walk climbs from the widget to its window. Each level's segment gets #n when n earlier
    // widget siblings share its name, and non-widget siblings are left out of the count, as in
    // findPath. For example, the third unnamed QLineEdit under a frame gives QLineEdit#2.
    while (current && !current->isWindow()) {
        const QString name = segmentName(current);
        int index = 0;
        for (const QObject* sibling : current->parent()->children()) {
            if (sibling == current)
                break;
            // The bool adds 1 for each matching earlier sibling and 0 otherwise.
            index += sibling->isWidgetType() && segmentName(sibling) == name;
        }
        segments.prepend(encode(name) + (index ? QStringLiteral("#%1").arg(index) : QString()));
        current = current->parentWidget();
    }
    // A widget with no window above it yields an empty path, which matches no window when looked
    // up.
    if (!current)
        return {};
    segments.prepend(windowName(current));
    return segments.join(QLatin1Char('/'));
}

QWidget* findPath(const QString& path)
{
    // The first segment names the window. Each later segment picks the index-th widget child with
    // the decoded name, in children() order, as pathOf counted.
    const QStringList segments = path.split(QLatin1Char('/'));
    QWidget* current = findWindow(segments.constFirst());
    for (qsizetype i = 1; current && i < segments.size(); ++i) {
        QString name = segments[i];
        int index = 0;
        const qsizetype mark = name.lastIndexOf(QLatin1Char('#'));
        // Requiring mark > 0 keeps a name that starts with # whole. A suffix that is not a number
        // stays part of the name: a#b keeps index 0, while QLineEdit#2 becomes QLineEdit with
        // index 2.
        if (mark > 0) {
            bool number = false;
            index = name.mid(mark + 1).toInt(&number);
            if (number)
                name.truncate(mark);
            else
                index = 0;
        }
        name = decode(name);
        QWidget* next = nullptr;
        for (QObject* child : current->children()) {
            if (!child->isWidgetType() || segmentName(child) != name)
                continue;
            // The post-decrement tests the old value, so index 2 passes over two matches and takes
            // the third.
            if (index-- == 0) {
                next = static_cast<QWidget*>(child);
                break;
            }
        }
        // A segment with no match leaves current null, which ends the loop and returns null.
        current = next;
    }
    return current;
}

// ---- What is within reach ----------------------------------------------

bool excluded(const QObject* object)
{
    // Printing would reach a real printer.
    return object->objectName().contains(QStringLiteral("print"), Qt::CaseInsensitive);
}

// Dialogs that lead out of the suite (to a printer, or to the file system
// at large): the user only escapes them.
bool leadsOutside(const QWidget* window)
{
    // inherits compares class names, so these dialog classes are recognised without including
    // their headers.
    return window->inherits("QAbstractPrintDialog") || window->inherits("QPrintPreviewDialog") ||
           window->inherits("QPageSetupDialog") || window->inherits("QFileDialog");
}

QList<QWidget*> windowsInReach()
{
    // A popup, then a modal window, is the only thing offered, since input reaches nothing else.
    // Otherwise menus are left out of the visible top-levels.
    if (QWidget* popup = QApplication::activePopupWidget())
        return {popup};
    if (QWidget* modal = QApplication::activeModalWidget())
        return {modal};
    QList<QWidget*> windows;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && !qobject_cast<QMenu*>(window))
            windows << window;
    // The application keeps its windows in a set: an order of their own
    // keeps a seed's run the same from one process to the next.
    std::stable_sort(windows.begin(), windows.end(),
                     [](const QWidget* a, const QWidget* b) { return segmentName(a) < segmentName(b); });
    return windows;
}

bool hasVisibleChild(const QWidget* widget)
{
    // Children that are windows of their own, such as dialogs parented here, don't count; only
    // visible embedded children do.
    for (const QObject* child : widget->children())
        if (child->isWidgetType() && static_cast<const QWidget*>(child)->isVisible() &&
            !static_cast<const QWidget*>(child)->isWindow())
            return true;
    return false;
}

// The controls of one window a click can reach.
QList<QWidget*> controlsOf(QWidget* window)
{
    QList<QWidget*> controls;
    // A window with no visible embedded child is offered as a control itself.
    if (!hasVisibleChild(window))
        controls << window;
    for (QWidget* child : window->findChildren<QWidget*>()) {
        if (child->window() != window || !child->isVisible() || !child->isEnabled() || excluded(child))
            continue;
        // Buttons and combo boxes count even when they have visible children. Any other widget
        // counts only as a leaf, so containers are not offered.
        const bool control = qobject_cast<QAbstractButton*>(child) || qobject_cast<QComboBox*>(child) ||
                             !hasVisibleChild(child);
        if (control)
            controls << child;
    }
    return controls;
}

bool isTextBox(const QWidget* widget)
{
    return qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QPlainTextEdit*>(widget) ||
           qobject_cast<const QTextEdit*>(widget);
}

bool isList(const QWidget* widget)
{
    return qobject_cast<const QComboBox*>(widget) || qobject_cast<const QAbstractItemView*>(widget) ||
           qobject_cast<const QTabBar*>(widget) || qobject_cast<const QAbstractSlider*>(widget);
}

// ---- Real events that survive the widget going away --------------------

void pressKey(QPointer<QWidget> target, Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text)
{
    if (!target)
        return;
    // The pointer is checked again after the press, because the press can run code that deletes
    // the widget, and the QPointer then reads null.
    QTest::sendKeyEvent(QTest::Press, target, key, text, modifiers);
    if (target)
        QTest::sendKeyEvent(QTest::Release, target, key, text, modifiers);
}

void typeCharacter(const QPointer<QWidget>& target, const QString& character)
{
    // Only the first code unit chooses the key. A surrogate pair or other non-ASCII character goes
    // out as Key_unknown, still carrying its full text.
    const char16_t first = character.front().unicode();
    static const std::pair<char16_t, Qt::Key> controls[] = {
        {u'\r', Qt::Key_Return},   {u'\n', Qt::Key_Return},    {u'\t', Qt::Key_Tab},
        {u'\x1b', Qt::Key_Escape}, {u'\b', Qt::Key_Backspace}, {u'\x7f', Qt::Key_Delete},
    };
    // Control characters map to their keys first. For example, both \r and \n become Return.
    for (const auto& [code, key] : controls)
        if (first == code) {
            pressKey(target, key, Qt::NoModifier, character);
            return;
        }
    Qt::Key key = Qt::Key_unknown;
    // Digits and letters map to Qt's key codes, which equal the ASCII digits and upper-case
    // letters. So q gives Key_Q with no modifier and Q gives Key_Q with Shift. Other printable
    // ASCII uses its own code, which matches Qt's key codes in that range.
    if (first >= u'0' && first <= u'9')
        key = Qt::Key(Qt::Key_0 + (first - u'0'));
    else if (first >= u'a' && first <= u'z')
        key = Qt::Key(Qt::Key_A + (first - u'a'));
    else if (first >= u'A' && first <= u'Z')
        key = Qt::Key(Qt::Key_A + (first - u'A'));
    else if (first >= 0x20 && first < 0x7f)
        key = Qt::Key(first);
    pressKey(target, key, first >= u'A' && first <= u'Z' ? Qt::ShiftModifier : Qt::NoModifier, character);
}

void mouse(QPointer<QWidget> target, Qt::MouseButton button, QPoint at, bool twice)
{
    if (!target)
        return;
    // Each step runs only while the target exists. For a double click, mouseDClick follows the
    // single press and release.
    QTest::mousePress(target, button, {}, at);
    if (target)
        QTest::mouseRelease(target, button, {}, at);
    if (twice && target)
        QTest::mouseDClick(target, button, {}, at);
}

QPoint inside(const QWidget* widget, int x, int y)
{
    // The point is clamped into the widget's rectangle, and qMax keeps the upper bound at 0 for an
    // empty widget. For example, x=500 on a 120-wide widget becomes 119, and any point on a 0x0
    // widget becomes (0,0).
    return {qBound(0, x, qMax(0, widget->width() - 1)), qBound(0, y, qMax(0, widget->height() - 1))};
}

Qt::MouseButton buttonOf(const QString& name)
{
    // Only R and M are special. L, D and anything else give the left button, and the caller turns
    // D into a double click.
    if (name == QStringLiteral("R"))
        return Qt::RightButton;
    if (name == QStringLiteral("M"))
        return Qt::MiddleButton;
    return Qt::LeftButton;
}

const QStringList& keys()
{
    // The names are parsed in perform as QKeySequence portable text, and only the first key of
    // each is sent.
    static const QStringList list = {
        QStringLiteral("Return"),
        QStringLiteral("Enter"),
        QStringLiteral("Esc"),
        QStringLiteral("Tab"),
        QStringLiteral("Shift+Tab"),
        QStringLiteral("Backspace"),
        QStringLiteral("Del"),
        QStringLiteral("Left"),
        QStringLiteral("Right"),
        QStringLiteral("Up"),
        QStringLiteral("Down"),
        QStringLiteral("Home"),
        QStringLiteral("End"),
        QStringLiteral("PgUp"),
        QStringLiteral("PgDown"),
        QStringLiteral("Space"),
        QStringLiteral("F1"),
        QStringLiteral("F5"),
        QStringLiteral("Ins"),
        QStringLiteral("Shift+Ins"),
        QStringLiteral("Shift+Del"),
        QStringLiteral("Ctrl+A"),
        QStringLiteral("Ctrl+C"),
        QStringLiteral("Ctrl+V"),
        QStringLiteral("Ctrl+X"),
        QStringLiteral("Ctrl+Z"),
        QStringLiteral("Ctrl+Y"),
        QStringLiteral("Ctrl+U"),
        QStringLiteral("Ctrl+L"),
        QStringLiteral("Ctrl+F"),
        QStringLiteral("Ctrl+H"),
        QStringLiteral("Ctrl+N"),
        QStringLiteral("Ctrl+E"),
        QStringLiteral("Ctrl+R"),
        QStringLiteral("Ctrl+G"),
        QStringLiteral("Ctrl+O"),
        QStringLiteral("Ctrl+S"),
        QStringLiteral("Ctrl+W"),
        QStringLiteral("Ctrl+Shift+Z"),
        QStringLiteral("Alt+F"),
        QStringLiteral("Alt+E"),
        QStringLiteral("Alt+T"),
        QStringLiteral("Alt+D"),
        QStringLiteral("Alt+V"),
        QStringLiteral("Shift+Right"),
        QStringLiteral("7"),
        QStringLiteral("."),
        QStringLiteral("-"),
        QStringLiteral("Shift+Right"),
        QStringLiteral("Ctrl+Shift+End"),
    };
    return list;
}

} // namespace

const QStringList& RandomUser::hostileTexts()
{
    // These are inputs at and beyond the edges of number parsing: range limits, malformed numbers,
    // non-ASCII text, control and invisible characters, very long strings and deeply nested
    // expressions. An empty QString is one of them. pick caps typed text at 40 characters and
    // clipboard text at 100, and passes set text whole.
    static const QStringList texts = {
        QStringLiteral("1e308"),
        QStringLiteral("-1e308"),
        QStringLiteral("1e309"),
        QStringLiteral("4.9e-324"),
        QStringLiteral("1e-320"),
        QStringLiteral("-0"),
        QStringLiteral("0"),
        QStringLiteral("00000000000000.0000000001"),
        QStringLiteral("99999999999999999999999999999"),
        QStringLiteral("-99999999999999"),
        QStringLiteral("2147483648"),
        QStringLiteral("-2147483649"),
        QStringLiteral("9223372036854775808"),
        QStringLiteral("3"),
        QStringLiteral("12.5"),
        QStringLiteral("."),
        QStringLiteral("-"),
        QStringLiteral("+"),
        QStringLiteral("e"),
        QStringLiteral("1e"),
        QStringLiteral("1,5"),
        QStringLiteral("NaN"),
        QStringLiteral("inf"),
        QStringLiteral("-inf"),
        QStringLiteral("0x1F"),
        QStringLiteral("abc"),
        QStringLiteral("Sqr(x)"),
        QStringLiteral("  7  "),
        QStringLiteral("三角形九十度"),
        QStringLiteral("١٢٣٫٤٥"),
        QStringLiteral("۷۸۹"),
        QStringLiteral("\u202e123\u202c"),
        QStringLiteral("😀🧮📐"),
        QStringLiteral("a\u0301\u0302\u0303"),
        QStringLiteral("\u200b\u200d\ufeff"),
        QStringLiteral("\t\r\n"),
        QStringLiteral("x\x01\x02\x1b\x7fy"),
        QStringLiteral("line one\nline two\r\nline three"),
        QString(),
        QString(1000, QLatin1Char('9')),
        QString(5000, QLatin1Char('x')) + QStringLiteral("\n"),
        QStringLiteral("1") + QString(400, QLatin1Char('0')),
        QStringLiteral("0.") + QString(400, QLatin1Char('0')) + QStringLiteral("1"),
        // Expressions (the calculator's school mode, the grapher's functions).
        QStringLiteral("1/0"),
        QStringLiteral("2(3+4)^2!"),
        QStringLiteral("999999!"),
        QStringLiteral("10^10^10"),
        QStringLiteral("√-8+∛-8+sin⁻¹ 2"),
        QStringLiteral("Ans^Ans%"),
        QString(10000, QLatin1Char('(')) + QStringLiteral("1"),
    };
    return texts;
}

RandomUser::RandomUser(quint32 seed, std::function<void(const QString&)> record)
    : random_(seed), record_(std::move(record))
{
    // The chooser below replaces every file dialog while this object lives, and the destructor
    // removes it.
    tools_ = std::make_unique<app::ToolWindows>();
    // File dialogs are answered like modal windows: a name in a folder of the
    // run's own, or a cancel.
    core::FileDialog::setChooserForTesting(
        [this](core::FileDialog::Mode mode, const core::FileDialog& dialog) -> std::optional<QString> {
            // The extension comes from the first ;-separated pattern in the filter's second
            // |-field. For example, Text|*.txt;*.log gives .txt. A *.* pattern, a pattern without
            // *., or a one-field filter keeps .txt.
            QString extension = QStringLiteral(".txt");
            const QStringList filter = dialog.Filter.split(QLatin1Char('|'));
            if (filter.size() > 1) {
                const QString pattern = filter[1].section(QLatin1Char(';'), 0, 0);
                if (pattern.startsWith(QStringLiteral("*.")) && pattern != QStringLiteral("*.*"))
                    extension = pattern.mid(1);
            }
            // cancel is always the first option, which is what replay takes when its answers run
            // out. Open also offers every file already in the run's folder plus one name that
            // isn't there. Save offers three names and one under a nofolder subfolder.
            QStringList options = {QStringLiteral("cancel")};
            if (mode == core::FileDialog::Mode::Open) {
                for (const QString& name : QDir(files_.path()).entryList(QDir::Files))
                    options << name;
                options << QStringLiteral("missing") + extension;
            } else {
                for (int i = 0; i < 3; ++i)
                    options << QStringLiteral("f%1").arg(i) + extension;
                options << QStringLiteral("nofolder/f") + extension;
            }
            const QString answer = answerFor(options);
            if (answer == QStringLiteral("cancel"))
                return std::nullopt;
            // The chosen name is relative to files_, and the dialog receives it as a full path.
            return files_.filePath(answer);
        });
    // The timer has no parent and is deleted in the destructor. It ticks for the object's whole
    // life, but answerModal acts only during perform.
    answerer_ = new QTimer;
    answerer_->setInterval(5);
    QObject::connect(answerer_, &QTimer::timeout, [this] { answerModal(); });
    answerer_->start();
}

RandomUser::~RandomUser()
{
    finish();
    delete answerer_;
    core::FileDialog::setChooserForTesting({});
}

void RandomUser::finish()
{
    // Windows are closed and their questions answered first. Then the main window is deleted, and
    // only after it the tool windows it was built from.
    closeAll();
    delete main_;
    tools_.reset();
    QApplication::processEvents();
}

QString RandomUser::note(const QString& line)
{
    // Every line passes through here, answer lines included, so the record can be replayed as it
    // stands.
    if (record_)
        record_(line);
    return line;
}

QString RandomUser::answerFor(const QStringList& options)
{
    QString answer;
    // During replay, the current action's recorded answers are used in order, and once they run
    // out the first option is taken, such as cancel or escape. Both paths note the answer, so a
    // replayed run records its answers too.
    if (replaying_) {
        answer = replayedAnswers_.isEmpty() ? options.constFirst() : replayedAnswers_.takeFirst();
    } else {
        answer = options[random_.bounded(int(options.size()))];
    }
    note(QStringLiteral("answer ") + encode(answer));
    return decode(encode(answer));
}

void RandomUser::answerModal()
{
    // Only a modal window that runs its own event loop inside an action
    // needs answering here; the others are within reach of the next step.
    if (depth_ == 0 || QThread::currentThread()->loopLevel() == 0) {
        waitingTicks_ = 0;
        return;
    }
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal)
        modal = QApplication::activePopupWidget();
    if (!modal) {
        // No window waits: a drag does, for the mouse button to come up (the
        // button of a real pointer, which the events sent here are not). The
        // user lets go over the focus widget, or presses Escape. A loop that
        // is about to show its window (slow under sanitizers) is given a
        // moment first, so that its window gets the answer.
        constexpr int ticksBeforeLettingGo = 20;
        // At 5 ms per tick, twenty ticks give about 100 ms of grace before letting go.
        if (++waitingTicks_ < ticksBeforeLettingGo)
            return;
        waitingTicks_ = 0;
        QWidget* over = QApplication::focusWidget();
        if (!over)
            over = QApplication::activeWindow();
        // With no focus widget and no active window, the events go to the application object.
        QObject* receiver = over ? static_cast<QObject*>(over) : QCoreApplication::instance();
        // A drop is a move followed by a left-button release at the receiver's centre. The other
        // choice is an Escape press. Both are delivered synchronously with sendEvent.
        if (answerFor({QStringLiteral("escape"), QStringLiteral("drop")}) == QStringLiteral("drop")) {
            const QPointF local = over ? QPointF(over->rect().center()) : QPointF();
            const QPointF global = over ? QPointF(over->mapToGlobal(over->rect().center())) : QPointF();
            QMouseEvent move(QEvent::MouseMove, local, global, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(receiver, &move);
            QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton,
                                Qt::NoModifier);
            QCoreApplication::sendEvent(receiver, &release);
        } else {
            QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QCoreApplication::sendEvent(receiver, &escape);
        }
        return;
    }
    // A waiting window resets the drag counter, so the grace period starts over once it is gone.
    waitingTicks_ = 0;
    if (modal == answered_)
        return; // its answer is on its way
    answered_ = modal;
    // A question is answered with any of its buttons; other windows that
    // wait (a print or file dialog) are escaped.
    QList<QAbstractButton*> buttons;
    if (auto* box = qobject_cast<QMessageBox*>(modal))
        buttons = box->buttons();
    // The options are escape plus one index per button. For example, a box with three buttons
    // gives escape, 0, 1 and 2, while a non-message-box window only gets escape.
    QStringList options = {QStringLiteral("escape")};
    for (int i = 0; i < buttons.size(); ++i)
        options << QString::number(i);
    const QString answer = answerFor(options);
    bool isNumber = false;
    const int index = answer.toInt(&isNumber);
    // Queued, so that a window the answer opens is answered in its turn.
    if (isNumber && index >= 0 && index < buttons.size()) {
        QMetaObject::invokeMethod(buttons[index], &QAbstractButton::click, Qt::QueuedConnection);
    } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
        // Escape rejects a dialog and closes any other modal or popup widget.
        QMetaObject::invokeMethod(dialog, &QDialog::reject, Qt::QueuedConnection);
    } else {
        QMetaObject::invokeMethod(modal, &QWidget::close, Qt::QueuedConnection);
    }
}

void RandomUser::ensureMainWindow()
{
    // The main window is reopened only when it is missing or hidden and no modal or popup holds
    // the input. The main line is noted first, so replay reopens it at the same point.
    if (main_ && main_->isVisible())
        return;
    if (QApplication::activeModalWidget() || QApplication::activePopupWidget())
        return;
    note(QStringLiteral("main"));
    perform(QStringLiteral("main"));
}

QString RandomUser::step()
{
    ensureMainWindow();
    // The line is noted before it runs, so the answer lines recorded during perform follow it in
    // the record.
    const QString line = note(pick());
    perform(line);
    return line;
}

void RandomUser::replay(const QStringList& lines)
{
    replaying_ = true;
    // Each action line is played with the answer lines directly after it as its answers. Blank
    // lines and answer lines themselves are skipped. No main line is added, since the record
    // already holds those from ensureMainWindow.
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines[i].startsWith(QStringLiteral("answer ")) || lines[i].trimmed().isEmpty())
            continue;
        replayedAnswers_.clear();
        for (qsizetype j = i + 1; j < lines.size() && lines[j].startsWith(QStringLiteral("answer ")); ++j)
            replayedAnswers_ << lines[j].mid(7);
        note(lines[i]);
        perform(lines[i]);
    }
    replaying_ = false;
}

QString RandomUser::pick()
{
    // A window first, so that small windows get as much use as large ones.
    const QList<QWidget*> windows = windowsInReach();
    if (windows.isEmpty())
        return QStringLiteral("escape");
    // any draws a uniform element, and the callers check that the list is non-empty first.
    const auto any = [this](const auto& list) { return list[random_.bounded(int(list.size()))]; };
    QWidget* window = any(windows);
    // A print or file dialog in reach is only ever escaped.
    if (leadsOutside(window))
        return QStringLiteral("escape");
    if (auto* menu = qobject_cast<QMenu*>(window)) {
        // An open menu: an item is chosen (not one that prints), or Escape.
        const QList<QAction*> items = menu->actions();
        // One slot past the last item means Escape: four items give 0 to 3 for the items and 4 for
        // Escape. Items that print, and separators, also end as Escape.
        const int index = random_.bounded(int(items.size()) + 1);
        if (index == items.size() || excluded(items[index]) || items[index]->isSeparator())
            return QStringLiteral("escape");
        return QStringLiteral("item %1").arg(index);
    }
    const QList<QWidget*> controls = controlsOf(window);
    if (controls.isEmpty())
        return QStringLiteral("escape");
    // The point is a random spot within the widget's size. qMax(1, ...) keeps bounded's limit
    // positive for an empty widget.
    const auto point = [this](const QWidget* widget) {
        return QStringLiteral("%1 %2")
            .arg(random_.bounded(qMax(1, widget->width())))
            .arg(random_.bounded(qMax(1, widget->height())));
    };
    QList<QWidget*> boxes;
    QList<QWidget*> lists;
    for (QWidget* control : controls) {
        if (isTextBox(control))
            boxes << control;
        if (isList(control))
            lists << control;
    }
    QList<QAction*> commands;
    // Commands are the named, enabled actions without submenus found anywhere under the window,
    // leaving out the ones that print.
    for (QAction* action : window->findChildren<QAction*>())
        if (!action->objectName().isEmpty() && action->isEnabled() && !action->isSeparator() &&
            !excluded(action) && !action->menu())
            commands << action;

    // The roll picks a kind by band: 0-29 click, 30-41 type, 42-49 set, 50-63 key, 64-79 trigger,
    // 80-87 choose, 88-92 drag, 93-94 wheel, 95 escape, 96-97 clipboard, 98-99 close. A band whose
    // list is empty falls through to the next band.
    const int roll = random_.bounded(100);
    if (roll < 30) {
        QWidget* target = any(controls);
        // Left is drawn three times in six, and D stands for a left double click.
        static const char* const buttons[] = {"L", "L", "L", "R", "M", "D"};
        return QStringLiteral("click %1 %2 %3")
            .arg(pathOf(target), QString::fromLatin1(buttons[random_.bounded(6)]), point(target));
    }
    if (roll < 42 && !boxes.isEmpty()) {
        QString text = any(hostileTexts());
        if (text.size() > 40)
            text.truncate(40);
        return QStringLiteral("type %1 %2").arg(pathOf(any(boxes)), encode(text));
    }
    if (roll < 50 && !boxes.isEmpty())
        return QStringLiteral("set %1 %2").arg(pathOf(any(boxes)), encode(any(hostileTexts())));
    if (roll < 64) {
        // Keys go to the focus widget when it is one of this window's controls; otherwise they go
        // to a random control.
        QWidget* target = QApplication::focusWidget();
        if (!target || !controls.contains(target))
            target = any(controls);
        return QStringLiteral("key %1 %2").arg(pathOf(target), encode(any(keys())));
    }
    if (roll < 80 && !commands.isEmpty()) {
        QAction* command = any(commands);
        // The index counts earlier actions with the same name in findChildren order, so new#1
        // means the second action named new.
        int index = 0;
        for (QAction* other : window->findChildren<QAction*>()) {
            if (other == command)
                break;
            index += other->objectName() == command->objectName();
        }
        return QStringLiteral("trigger %1 %2#%3")
            .arg(windowName(window), encode(command->objectName()))
            .arg(index);
    }
    if (roll < 88 && !lists.isEmpty()) {
        QWidget* list = any(lists);
        // The index runs from -1 to 39, and perform clamps it to the target's size.
        return QStringLiteral("choose %1 %2").arg(pathOf(list)).arg(random_.bounded(-1, 40));
    }
    if (roll < 93) {
        QWidget* target = nullptr;
        // Widgets named board or pic are dragged three times in four, and the last one found wins.
        for (QWidget* control : controls)
            if (control->objectName() == QStringLiteral("board") ||
                control->objectName() == QStringLiteral("pic"))
                target = control;
        if (!target || random_.bounded(4) == 0)
            target = any(controls);
        return QStringLiteral("drag %1 %2 %3 %4")
            .arg(pathOf(target), QString::fromLatin1(random_.bounded(4) ? "L" : "R"), point(target),
                 point(target));
    }
    if (roll < 95) {
        // The wheel over a control (the grapher's plane zooms), a few notches.
        QWidget* target = any(controls);
        // bounded(-3, 4) gives -3 to 3 notches, and 0 sends a wheel event with no movement.
        return QStringLiteral("wheel %1 %2 %3")
            .arg(pathOf(target), point(target))
            .arg(random_.bounded(-3, 4));
    }
    if (roll < 96)
        return QStringLiteral("escape");
    if (roll < 98) {
        // Another program takes the clipboard, or the one that held it ends.
        static const char* const states[] = {"empty", "text", "picture"};
        // The state and the text are drawn independently, and perform ignores the text unless the
        // state is text.
        return QStringLiteral("clipboard %1 %2")
            .arg(QString::fromLatin1(states[random_.bounded(3)]), encode(any(hostileTexts()).left(100)));
    }
    // The main window closes less often, so that the tools stay open a while.
    if (window == main_ && windows.size() > 1 && random_.bounded(4))
        window = any(windows);
    return QStringLiteral("close %1").arg(windowName(window));
}

void RandomUser::perform(const QString& line)
{
    // Lines are split on single spaces, which is why text arguments arrive percent-encoded. A
    // missing argument reads as empty, and a missing number as 0.
    const QStringList parts = line.split(QLatin1Char(' '));
    const QString& kind = parts.constFirst();
    const auto argument = [&parts](qsizetype i) { return i < parts.size() ? parts[i] : QString(); };
    const auto number = [&](qsizetype i) { return argument(i).toInt(); };
    // depth_ stays raised for the whole action, so answerModal handles the windows that open
    // inside it.
    ++depth_;
    if (kind == QStringLiteral("main")) {
        // A hidden main window is shown again rather than rebuilt.
        if (main_ && !main_->isVisible()) {
            main_->show();
        } else if (!main_) {
            main_ = new app::MainWindow(*tools_);
            main_->load();
            main_->show();
        }
    } else if (kind == QStringLiteral("click")) {
        if (QPointer<QWidget> target = findPath(argument(1))) {
            // The recorded point is clamped to the widget's current size, which may differ from
            // when it was recorded.
            const QPoint at = inside(target, number(3), number(4));
            const QString button = argument(2);
            mouse(target, buttonOf(button), at, button == QStringLiteral("D"));
        }
    } else if (kind == QStringLiteral("type")) {
        if (QPointer<QWidget> target = findPath(argument(1))) {
            // Focus is set directly, then each character is typed as its own key press. A
            // surrogate pair stays together, and typing stops if the target is deleted.
            target->setFocus(Qt::MouseFocusReason);
            const QString text = decode(argument(2));
            for (qsizetype i = 0; i < text.size() && target; ++i) {
                const qsizetype length = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
                typeCharacter(target, text.mid(i, length));
                i += length - 1;
            }
        }
    } else if (kind == QStringLiteral("wheel")) {
        if (QPointer<QWidget> target = findPath(argument(1))) {
            const QPoint at = inside(target, number(2), number(3));
            // 120 units is one wheel notch, so 3 notches send an angle delta of 360. The global
            // position is mapped from the local one.
            QWheelEvent wheel(at, target->mapToGlobal(at), QPoint(), QPoint(0, 120 * number(4)), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(target, &wheel);
        }
    } else if (kind == QStringLiteral("set")) {
        QWidget* target = findPath(argument(1));
        const QString text = decode(argument(2));
        // The text is replaced without any key events, and targets that are not text boxes are
        // ignored.
        if (auto* line = qobject_cast<QLineEdit*>(target))
            line->setText(text);
        else if (auto* plain = qobject_cast<QPlainTextEdit*>(target))
            plain->setPlainText(text);
        else if (auto* rich = qobject_cast<QTextEdit*>(target))
            rich->setPlainText(text);
    } else if (kind == QStringLiteral("key")) {
        // A name QKeySequence cannot parse gives an empty sequence, and nothing is sent. Ctrl+A
        // sends Key_A with Control and no text, while 7 sends key 0x37 with text 7, and a plain
        // letter gets its lower-case text.
        const QKeySequence sequence(decode(argument(2)), QKeySequence::PortableText);
        if (QPointer<QWidget> target = findPath(argument(1)); target && !sequence.isEmpty()) {
            const QKeyCombination combination = sequence[0];
            const Qt::Key key = combination.key();
            const Qt::KeyboardModifiers modifiers = combination.keyboardModifiers();
            QString text;
            if (!(modifiers & (Qt::ControlModifier | Qt::AltModifier)) && key >= 0x20 && key < 0x7f)
                text = QString(QChar(key)).toLower();
            pressKey(target, key, modifiers, text);
        }
    } else if (kind == QStringLiteral("trigger")) {
        const QString name = argument(2);
        // Without a # mark is -1, so left(-1) returns the whole name and the index normally comes
        // out as 0.
        const qsizetype mark = name.lastIndexOf(QLatin1Char('#'));
        const QString actionName = decode(name.left(mark));
        int index = name.mid(mark + 1).toInt();
        if (QWidget* window = findWindow(argument(1))) {
            // Same-named actions are counted in the order pick counted them. A disabled match ends
            // the search without triggering anything.
            for (QAction* action : window->findChildren<QAction*>()) {
                if (action->objectName() != actionName || index-- != 0)
                    continue;
                if (action->isEnabled())
                    action->trigger();
                break;
            }
        }
    } else if (kind == QStringLiteral("choose")) {
        QWidget* target = findPath(argument(1));
        const int index = number(2);
        if (auto* combo = qobject_cast<QComboBox*>(target)) {
            if (combo->count() > 0) {
                // The index is clamped to -1 to count-1, and -1 clears the selection without an
                // activation. The activation signals are emitted as a user's choice would emit
                // them, with the combo checked again after each in case a handler deletes it.
                const int chosen = qBound(-1, index, combo->count() - 1);
                QPointer<QComboBox> alive = combo;
                combo->setCurrentIndex(chosen);
                if (alive && chosen >= 0) {
                    Q_EMIT combo->activated(chosen);
                    if (alive)
                        Q_EMIT combo->textActivated(combo->itemText(chosen));
                }
            }
        } else if (auto* view = qobject_cast<QAbstractItemView*>(target)) {
            // A view's index is clamped to its row count, and an empty view or one with no model
            // is left alone.
            if (view->model() && view->model()->rowCount(view->rootIndex()) > 0)
                view->setCurrentIndex(view->model()->index(
                    qBound(0, index, view->model()->rowCount(view->rootIndex()) - 1), 0, view->rootIndex()));
        } else if (auto* tabs = qobject_cast<QTabBar*>(target)) {
            tabs->setCurrentIndex(qBound(0, index, tabs->count() - 1));
        } else if (auto* slider = qobject_cast<QAbstractSlider*>(target)) {
            // Indices 0 to 39 spread over the slider's range. For example, range 0 to 100 with
            // index 20 gives 20*100/39 = 51. A negative index asks for minimum-1, which the slider
            // clamps to its minimum.
            const int span = slider->maximum() - slider->minimum();
            slider->setValue(index < 0 ? slider->minimum() - 1
                                       : slider->minimum() + (span > 0 ? index * span / 39 : 0));
        }
    } else if (kind == QStringLiteral("drag")) {
        if (QPointer<QWidget> target = findPath(argument(1))) {
            const Qt::MouseButton button = buttonOf(argument(2));
            const QPoint from = inside(target, number(3), number(4));
            const QPoint to = inside(target, number(5), number(6));
            // The move goes in four equal steps. For example, (0,0) to (40,20) passes (10,5),
            // (20,10) and (30,15) before ending at (40,20), where the button is released.
            QTest::mousePress(target, button, {}, from);
            for (int i = 1; i <= 4 && target; ++i)
                QTest::mouseMove(target, from + (to - from) * i / 4);
            if (target)
                QTest::mouseRelease(target, button, {}, to);
        }
    } else if (kind == QStringLiteral("escape")) {
        // Escape goes to the popup, else the modal, else the focus widget, else the active window;
        // with none of these, nothing is sent.
        QWidget* target = QApplication::activePopupWidget();
        if (!target)
            target = QApplication::activeModalWidget();
        if (!target)
            target = QApplication::focusWidget();
        if (!target)
            target = QApplication::activeWindow();
        if (target)
            pressKey(target, Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b"));
    } else if (kind == QStringLiteral("item")) {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            const QList<QAction*> items = menu->actions();
            const int index = number(1);
            if (index >= 0 && index < items.size()) {
                QPointer<QAction> item = items[index];
                // An item with a submenu opens that submenu at the item's top-right corner instead
                // of triggering.
                if (item->menu()) {
                    item->menu()->popup(menu->mapToGlobal(menu->actionGeometry(item).topRight()));
                } else {
                    // The menus close, then the item runs, as after a click.
                    while (QWidget* popup = QApplication::activePopupWidget())
                        popup->close();
                    // item is a QPointer because closing the menus can delete the action.
                    if (item && item->isEnabled())
                        item->trigger();
                }
            }
        }
    } else if (kind == QStringLiteral("clipboard")) {
        const QString state = argument(1);
        const QString text = decode(argument(2));
        // Any state other than text or picture, such as empty, leaves both clipboard and selection
        // without an owner. The same text goes to both.
        setClipboard(state == QStringLiteral("text")      ? Clipboard::Text
                     : state == QStringLiteral("picture") ? Clipboard::Picture
                                                          : Clipboard::NoOwner,
                     text, text);
    } else if (kind == QStringLiteral("close")) {
        // A close that asks a question is answered by the timer, since depth_ is still raised
        // here.
        if (QWidget* window = findWindow(argument(1)))
            window->close();
    }
    --depth_;
    // Events posted during the action are handled before the next step picks, with depth_ already
    // back to its earlier value.
    QApplication::processEvents();
}

} // namespace desktoptest

/*
 * A line edit for one input slot. It refuses typed or input-method text that would push the box
 * past typingLimit, counting any selection as replaced. Enabled window shortcuts are let through
 * ahead of the box's own keys. A left click emits pressed, and Return or Enter emits enterPressed
 * without reaching QLineEdit.
 */
#include "geometry/ui/panel_controls.h"

#include <QAction>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>

namespace geometry {

namespace {
// Backspace, arrows and other keys give empty or non-printing text, so the limit never refuses
// them.
bool isTypedText(const QString& text)
{
    if (text.isEmpty())
        return false;
    for (QChar ch : text)
        if (!ch.isPrint())
            return false;
    return true;
}
} // namespace

bool SlotEdit::roomFor(const QString& typed) const
{
    // Example: with the text at the limit and 3 characters selected, one typed character leaves
    // limit − 2, so it fits.
    const qsizetype kept = text().size() - selectedText().size();
    return kept + typed.size() <= typingLimit;
}

// The window's menu shortcuts (Ctrl+A calculates, Shift+Del clears) win over
// the box's own editing keys.
bool SlotEdit::isWindowShortcut(const QKeyEvent* event) const
{
    const QKeySequence pressed(event->keyCombination());
    // Only enabled actions in the window whose shortcut is not restricted to their own widget
    // count.
    for (const QAction* action : window()->findChildren<QAction*>()) {
        if (action->isEnabled() && action->shortcutContext() != Qt::WidgetShortcut &&
            action->shortcuts().contains(pressed))
            return true;
    }
    return false;
}

bool SlotEdit::event(QEvent* event)
{
    if (event->type() == QEvent::ShortcutOverride && isWindowShortcut(static_cast<QKeyEvent*>(event))) {
        // Ignoring the override lets the shortcut system give the key to the window's action
        // instead of the box.
        event->ignore();
        return true;
    }
    return QLineEdit::event(event);
}

void SlotEdit::mousePressEvent(QMouseEvent* event)
{
    // A click (left button) makes the slot active; the right button only
    // opens the box's menu.
    if (event->button() == Qt::LeftButton)
        emit pressed();
    QLineEdit::mousePressEvent(event);
}

void SlotEdit::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        emit enterPressed();
        return;
    }
    // Keys with Ctrl, Alt or Meta are never counted as typing.
    const bool shortcut = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (!isReadOnly() && !shortcut && isTypedText(event->text()) && !roomFor(event->text())) {
        event->accept(); // typing beyond the limit is refused
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void SlotEdit::inputMethodEvent(QInputMethodEvent* event)
{
    // Only committed text is limited; text still being composed passes.
    if (!isReadOnly() && !event->commitString().isEmpty() && !roomFor(event->commitString())) {
        event->accept();
        return;
    }
    QLineEdit::inputMethodEvent(event);
}

} // namespace geometry

/*
 * Makes a QLabel behave as a button. A left mouse press, or an unmodified Space, Return or Enter
 * key, emits clicked. Focus changes repaint the label so paintEvent can draw or drop the focus
 * frame. The checked and shown-disabled flags raise accessibility state-change events when they
 * change. Painting is left to QLabel unless a mnemonic or the space-run layout is asked for; then
 * the caption from shownText is drawn through the style. The Polish override briefly switches the
 * text interaction so that QLabel builds no document for a plain caption.
 */
#include "core/ui/clicklabel.h"

#include "core/ui/accessibility.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

namespace core {

ClickLabel::ClickLabel(QWidget* parent) : QLabel(parent)
{
    // Both constructors set up accessibility the same way and take focus from Tab only, not from
    // clicks.
    installAccessibility();
    setFocusPolicy(Qt::TabFocus);
}

ClickLabel::ClickLabel(const QString& text, QWidget* parent) : QLabel(text, parent)
{
    installAccessibility();
    setFocusPolicy(Qt::TabFocus);
}

bool ClickLabel::event(QEvent* event)
{
    if (event->type() != QEvent::Polish)
        return QLabel::event(event);
    // QLabel keeps a text document (with its layout, some kilobytes) for
    // every label that takes the focus, though a plain caption is drawn the
    // same without one. While polished, the label takes no focus: a document
    // made for a caption set before goes (QLabel drops it when the
    // interaction changes) and none is made. Rich text keeps its document.
    const Qt::FocusPolicy policy = focusPolicy();
    const Qt::TextInteractionFlags interaction = textInteractionFlags();
    // Picking a value different from the current one guarantees the flags change.
    // setTextInteractionFlags can also alter the focus policy, so both the flags and the policy
    // are put back after QLabel handles the Polish.
    setTextInteractionFlags(interaction == Qt::NoTextInteraction ? Qt::LinksAccessibleByMouse
                                                                 : Qt::NoTextInteraction);
    const bool handled = QLabel::event(event);
    setTextInteractionFlags(interaction);
    setFocusPolicy(policy);
    return handled;
}

void ClickLabel::setCheckable(Checkable checkable)
{
    checkable_ = checkable;
}

void ClickLabel::setChecked(bool checked)
{
    if (checked == checked_)
        return;
    checked_ = checked;
    // Only the checked bit is set, so screen readers are told that just this one state changed.
    QAccessible::State changed;
    changed.checked = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
}

void ClickLabel::setShownDisabled(bool disabled)
{
    if (disabled == shownDisabled_)
        return;
    shownDisabled_ = disabled;
    QAccessible::State changed;
    changed.disabled = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
}

void ClickLabel::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    const bool press = key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
    // Keypad Enter carries KeypadModifier, which is masked out here. Shift+Space or Ctrl+Return
    // still fall through to QLabel.
    if (press && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        event->accept();
        // A held key is accepted on every repeat but clicks only once, on its first press.
        if (!event->isAutoRepeat() && isEnabled())
            emit clicked();
        return;
    }
    QLabel::keyPressEvent(event);
}

void ClickLabel::focusInEvent(QFocusEvent* event)
{
    QLabel::focusInEvent(event);
    // Repaints so that paintEvent adds the focus frame, or leaves it out once the focus has gone.
    update();
}

void ClickLabel::focusOutEvent(QFocusEvent* event)
{
    QLabel::focusOutEvent(event);
    update();
}

void ClickLabel::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        event->accept();
        // The click fires on the press, not on the release. Other mouse buttons go on to QLabel.
        emit clicked();
        return;
    }
    QLabel::mousePressEvent(event);
}

void ClickLabel::setShowMnemonic(bool show)
{
    showMnemonic_ = show;
    update();
}

void ClickLabel::setSpaceRunsAsLines(bool lines)
{
    spaceRunsAsLines_ = lines;
    update();
}

QString ClickLabel::shownText() const
{
    if (!spaceRunsAsLines_)
        return text();
    // Each run of two or more spaces becomes a line break.
    const QString trimmed = text().trimmed();
    QString shown;
    shown.reserve(trimmed.size());
    for (qsizetype i = 0; i < trimmed.size(); ++i) {
        // The inner loop stops on the last space of a run, so the outer ++i moves on to the next
        // character that is not a space.
        if (trimmed[i] == u' ' && i + 1 < trimmed.size() && trimmed[i + 1] == u' ') {
            while (i + 1 < trimmed.size() && trimmed[i + 1] == u' ')
                ++i;
            shown += u'\n';
        } else {
            shown += trimmed[i];
        }
    }
    return shown;
}

void ClickLabel::paintEvent(QPaintEvent* event)
{
    // Labels showing a pixmap, and labels with neither option, use QLabel's own painting.
    // Otherwise the frame and text are drawn here, so the mnemonic flag and the rewritten text can
    // be applied.
    if ((!showMnemonic_ && !spaceRunsAsLines_) || !pixmap().isNull()) {
        QLabel::paintEvent(event);
    } else {
        const QString shown = shownText();
        QPainter painter(this);
        drawFrame(&painter);
        const int flags = int(alignment()) | (showMnemonic_ ? Qt::TextShowMnemonic : 0) |
                          (wordWrap() ? Qt::TextWordWrap : 0);
        style()->drawItemText(&painter, contentsRect().adjusted(margin(), margin(), -margin(), -margin()),
                              flags, palette(), isEnabled(), shown, foregroundRole());
    }
    // The focus frame is drawn on both paths, over the content.
    if (hasFocus())
        paintFocusFrame(this);
}

} // namespace core

/*
 * A school-mode panel: an expression line, an answer label with a second label beside it, a keypad
 * built from the `schoolKeypad()` table, and a tape list with three buttons. Key presses, typed
 * characters and tape clicks all become edits of the expression line through `insertToken` or
 * `applyEdit`. Enter or the evaluate key hands the line to the `SchoolSession`, and the outcome is
 * shown either as an answer or as an error with its place marked. The session holds the tape,
 * memory, Ans and the exact-or-decimal choice; the panel's list mirrors the session's tape row for
 * row, and the angle unit is read from the settings at each evaluation. The flags `lineAnswered_`
 * and `shownResult_` let the memory keys and copying tell whether the line currently shows an
 * answer.
 */
#include "calculator/ui/schoolpanel.h"

#include "calculator/logic/engine.h"
#include "core/logic/colornumber.h"
#include "core/logic/savefile.h"
#include "core/ui/accessibility.h"
#include "core/ui/captions.h"
#include "core/ui/colors.h"
#include "core/ui/filedialog.h"
#include "core/ui/fonts.h"
#include "core/ui/layout.h"
#include "expression/logic/messages.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QTextDocumentFragment>
#include <algorithm>
#include <array>

namespace calculator {

// A line of text shown whole: wider than the label, it is drawn in a smaller
// face (down to a floor) and below the floor cut in the middle, the whole
// text in its tip; a screen reader reads the whole text as the description.
class ShownLabel : public QLabel {
public:
    using QLabel::QLabel;

    // The whole text (the label may show it cut).
    QString text() const { return whole_; }
    // The shrinking always starts from the face remembered at the first call, so a shorter text
    // grows back. For example, with a 12-point face and a text too wide for the room, it tries 11,
    // 10 and so on down to 7 points; if the text is still too wide at 7, it is cut in the middle.
    // Rich text skips all this and is set in the full face unchanged.
    void setText(const QString& text)
    {
        // The first call records the label's font as the full-size face; `makeLabel` sets that
        // font before any text is set.
        if (!face_)
            face_ = font();
        whole_ = text;
        QFont face = *face_;
        QString shown = text;
        if (textFormat() != Qt::RichText) {
            constexpr double floor = 7;
            const int room = contentsRect().width();
            // The size steps down one point at a time and is clamped at the floor: a 9-point face
            // tries 8, then 7, and stops there.
            while (QFontMetrics(face).horizontalAdvance(text) > room && face.pointSizeF() > floor)
                face.setPointSizeF(qMax(floor, face.pointSizeF() - 1));
            // `elidedText` returns the text unchanged when it already fits at the chosen size.
            shown = QFontMetrics(face).elidedText(text, Qt::ElideMiddle, room);
        }
        setFont(face);
        QLabel::setText(shown);
        // A tip is shown only when the text was cut; otherwise any earlier tip is removed.
        setToolTip(shown == text ? QString() : text);
        // The description is always the whole text, with markup stripped from rich text so a
        // screen reader does not read the tags.
        setAccessibleDescription(
            textFormat() == Qt::RichText ? QTextDocumentFragment::fromHtml(text).toPlainText() : text);
    }
    // Goes through `setText`, so the full face is restored and the tip dropped.
    void clear() { setText(QString()); }

private:
    std::optional<QFont> face_;
    QString whole_;
};

namespace {

// The panel and its parts, in twips.
constexpr int panelWidth = 9900;
constexpr int panelHeight = 4350;
constexpr int margin = 120;
constexpr int keyWidth = 600;
constexpr int keyHeight = 450;
constexpr int keyGap = 60;
constexpr int keysTop = 1740;
constexpr int keysWidth = 9 * keyWidth + 8 * keyGap;
constexpr int tapeLeft = margin + keysWidth + 180;
constexpr int tapeWidth = panelWidth - tapeLeft - margin;
constexpr int tapeTop = 390;
constexpr int tapeButtonsTop = 3270;
constexpr int tapeNoteTop = 3780;

// Key colours as on the pocket calculator.
constexpr qint32 functionKeyColour = 16764096; // red 192, green 204, blue 255
constexpr qint32 errorColour = 192;            // dark red

// Any group that does not return inside the switch, here only `Digit`, falls through to white.
qint32 keyColour(SchoolKeyGroup group)
{
    switch (group) {
    case SchoolKeyGroup::Function:
        return functionKeyColour;
    case SchoolKeyGroup::Operator:
        return core::colours::paleBlue;
    case SchoolKeyGroup::Command:
        return core::colours::lightGrey;
    case SchoolKeyGroup::Digit:
        break;
    }
    return core::colours::white;
}

// For example, column 2 starts at 120 + 2 × 660 = 1440, and row 1 starts at 1740 + 510 = 2250.
int keyLeft(int column)
{
    return margin + column * (keyWidth + keyGap);
}
int keyTop(int row)
{
    return keysTop + row * (keyHeight + keyGap);
}

// Shift is left out of the check, so capitals and shifted signs still count as plain typing.
bool plain(const QKeyEvent* event)
{
    return !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

// Both the main Return key and the keypad's Enter count.
bool isEnter(const QKeyEvent* event)
{
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

// The part of `text` around the place of an error, the offending part
// underlined, as rich text.
QString markedPlace(const QString& text, int position, int length)
{
    constexpr int around = 20;
    // The position and length are first clamped into the text, so a place reported past the end
    // still yields a mark.
    position = qBound(0, position, int(text.size()));
    length = qBound(0, length, int(text.size()) - position);
    // Twenty characters are kept on each side. For example, a 50-character text with position 30
    // and length 2 keeps characters 10 to 49, opens with "…", has no closing "…", and reads "at
    // 31: …".
    const int from = qMax(0, position - around);
    const int to = qMin(int(text.size()), position + length + around);
    QString marked = from > 0 ? QStringLiteral("…") : QString();
    marked += text.mid(from, position - from).toHtmlEscaped();
    marked += QStringLiteral("<u><b>");
    // With a zero length, an underlined non-breaking space still shows the place. Every piece is
    // HTML-escaped because the beside label shows it as rich text.
    marked += length > 0 ? text.mid(position, length).toHtmlEscaped() : QStringLiteral("&nbsp;");
    marked += QStringLiteral("</b></u>");
    marked += text.mid(position + length, to - position - length).toHtmlEscaped();
    if (to < text.size())
        marked += QStringLiteral("…");
    return QCoreApplication::translate("calculator::SchoolPanel", "at %1: %2").arg(position + 1).arg(marked);
}

// A face of the suite with a broad one behind it for the mathematical signs
// (√, ∛, π, ⁻¹, ʸ) that the stand-in faces may lack.
QFont mathFont(const QString& family, double points, bool bold = false)
{
    QFont font = core::font(family, points, bold);
    font.setFamilies({family, QStringLiteral("DejaVu Sans")});
    return font;
}

// Plain text is set here so that `ShownLabel::setText` takes its shrink-and-cut path; vertical
// centring is added to whatever alignment is given.
ShownLabel* makeLabel(QWidget* parent, const QString& name, const QFont& font, Qt::Alignment alignment)
{
    auto* label = new ShownLabel(parent);
    label->setObjectName(name);
    label->setFont(font);
    label->setAlignment(alignment | Qt::AlignVCenter);
    label->setTextFormat(Qt::PlainText);
    return label;
}

} // namespace

// `createKeys` and `createTape` must run before the tab order is set, because it reads `buttons_`
// and the tape widgets.
SchoolPanel::SchoolPanel(SchoolSession& session, const options::Settings& settings, QWidget* parent)
    : QWidget(parent), session_(session), settings_(settings)
{
    setObjectName(QStringLiteral("schoolpanel"));
    setFixedSize(core::twips(panelWidth), core::twips(panelHeight));
    core::setBackground(this, core::colours::white);

    const QFont small = mathFont(core::verdana, 9);
    angleunit = makeLabel(this, QStringLiteral("angleunit"), core::font(core::segoeSemibold, 9, true), {});
    TORVANE_CAPTION(angleunit, "accessibleName", QT_TR_NOOP("Angle unit"));
    core::place(angleunit, margin, 60, 900, 300);
    memoryindicator =
        makeLabel(this, QStringLiteral("memoryindicator"), core::font(core::segoeSemibold, 9, true), {});
    TORVANE_CAPTION(memoryindicator, "accessibleName", QT_TR_NOOP("Memory"));
    core::place(memoryindicator, margin + 960, 60, 600, 300);

    expr = new QLineEdit(this);
    expr->setObjectName(QStringLiteral("expr"));
    TORVANE_CAPTION(expr, "accessibleName", QT_TR_NOOP("Expression"));
    expr->setFont(mathFont(core::segoeSemibold, 12));
    // `insertToken` and `insertText` check against this same maximum before editing.
    expr->setMaxLength(expression::maxLength);
    // The filter lets `eventFilter` handle Enter, Paste and operator typing before the line edit
    // does.
    expr->installEventFilter(this);
    // Any change of the text, including the panel's own edits through `applyEdit`, marks the line
    // as not yet answered. `showOutcome` sets the flag only after a result, and selecting the text
    // does not change it.
    connect(expr, &QLineEdit::textChanged, this, [this] { lineAnswered_ = false; });
    core::place(expr, margin, tapeTop, keysWidth, 480);

    schoolanswer = makeLabel(this, QStringLiteral("schoolanswer"), mathFont(core::segoeSemibold, 15, true),
                             Qt::AlignRight);
    TORVANE_CAPTION(schoolanswer, "accessibleName", QT_TR_NOOP("Answer"));
    schoolanswer->setTextInteractionFlags(Qt::TextSelectableByMouse);
    core::place(schoolanswer, margin, 930, keysWidth, 450);
    schoolbeside = makeLabel(this, QStringLiteral("schoolbeside"), small, Qt::AlignRight);
    TORVANE_CAPTION(schoolbeside, "accessibleName", QT_TR_NOOP("Other form or place"));
    schoolbeside->setTextInteractionFlags(Qt::TextSelectableByMouse);
    core::place(schoolbeside, margin, 1380, keysWidth, 300);

    createKeys();
    createTape();
    // The tab order runs: expression, then the keys in table order, then the tape and its three
    // buttons. Keys are looked up by the address of their table entry, exactly as `createKeys`
    // stored them.
    core::setTabOrder(QList<QWidget*>{expr} + [this] {
        QList<QWidget*> keys;
        for (const SchoolKey& key : schoolKeypad())
            keys << buttons_.at(&key);
        return keys;
    }() + QList<QWidget*>{tape, copytape, savetape, tapetoeditor});

    // The labels start out filled in, so a session handed in with memory already set shows "M" at
    // once.
    showAngleUnit();
    showMemory();
}

void SchoolPanel::createKeys()
{
    const QFont keyFont = mathFont(core::segoeSemibold, 9, true);
    // There are nine columns, matching the nine key widths in `keysWidth`; `key.column` indexes
    // into them.
    std::array<QList<QWidget*>, 9> columns;
    QList<QWidget*> keys;
    for (const SchoolKey& key : schoolKeypad()) {
        auto* button = new QPushButton(QString::fromUtf16(key.caption), this);
        button->setObjectName(QString::fromUtf16(key.name));
        // The table's words are translated in the "calculator::Keys" context.
        core::setCaption(button, "accessibleName", "calculator::Keys",
                         QString::fromUtf16(key.accessibleName).toUtf8().constData());
        button->setFlat(true);
        button->setFont(keyFont);
        // Tab and the arrow keys reach the keys; a click leaves the focus
        // (and the caret) in the expression line.
        button->setFocusPolicy(Qt::TabFocus);
        core::markFocus(button);
        core::setBackground(button, keyColour(key.group));
        const int top = keyTop(key.row);
        // A key's height covers all the rows it spans, including the gaps between them. With
        // rowSpan 2 it is 510 + 450 = 960.
        core::place(button, keyLeft(key.column), top, keyWidth,
                    keyTop(key.row + key.rowSpan - 1) + keyHeight - top);
        // The key is captured by reference to its table entry, the same address that `buttons_`
        // uses as its key.
        connect(button, &QPushButton::clicked, this, [this, &key] { press(key); });
        columns[size_t(key.column)] << button;
        keys << button;
        buttons_[&key] = button;
    }
    core::makeArrowGroup(keys);
    for (const QList<QWidget*>& column : columns)
        core::narrowToFit(column);
}

void SchoolPanel::createTape()
{
    tape = new QListWidget(this);
    tape->setObjectName(QStringLiteral("tape"));
    TORVANE_CAPTION(tape, "accessibleName", QT_TR_NOOP("Tape"));
    tape->setFont(mathFont(core::verdana, 9));
    // Extended selection lets Copy take several tape lines at once.
    tape->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Keys arrive at the list itself, but mouse releases arrive at its viewport, so both need the
    // filter.
    tape->installEventFilter(this);
    tape->viewport()->installEventFilter(this);
    // The height is 3270 − 60 − 390 = 2820.
    core::place(tape, tapeLeft, tapeTop, tapeWidth, tapeButtonsTop - 60 - tapeTop);
    // The list is filled from the session, so a session that outlived an earlier window shows its
    // earlier lines.
    for (const TapeLine& line : session_.tape())
        addTapeLine(line);

    const auto makeButton = [this](const QString& name, const char* caption, int index) {
        auto* button = new QPushButton(this);
        button->setObjectName(name);
        TORVANE_CAPTION(button, "text", caption);
        TORVANE_CAPTION(button, "accessibleName", caption);
        button->setFocusPolicy(Qt::TabFocus);
        core::pressOnEnter(button);
        core::markFocus(button);
        // Each button is (3600 − 120) / 3 = 1160 wide, placed at the lefts 6180, 7400 and 8620.
        const int width = (tapeWidth - 2 * keyGap) / 3;
        core::place(button, tapeLeft + index * (width + keyGap), tapeButtonsTop, width, keyHeight);
        return button;
    };
    copytape = makeButton(QStringLiteral("copytape"), QT_TR_NOOP("Copy"), 0);
    savetape = makeButton(QStringLiteral("savetape"), QT_TR_NOOP("Save tape..."), 1);
    tapetoeditor = makeButton(QStringLiteral("tapetoeditor"), QT_TR_NOOP("To editor"), 2);
    connect(copytape, &QPushButton::clicked, this, [this] {
        QList<int> rows;
        for (const QListWidgetItem* item : tape->selectedItems())
            rows << tape->row(item);
        // `selectedItems` follows selection order, so the rows are sorted to copy the lines in
        // tape order.
        std::sort(rows.begin(), rows.end());
        if (QClipboard* clipboard = QGuiApplication::clipboard())
            clipboard->setText(session_.tapeText(rows));
    });
    connect(savetape, &QPushButton::clicked, this, &SchoolPanel::saveTape);
    connect(tapetoeditor, &QPushButton::clicked, this, &SchoolPanel::tapeToEditorRequested);
    core::makeArrowGroup({copytape, savetape, tapetoeditor});
}

void SchoolPanel::addTapeLine(const TapeLine& line)
{
    auto* item = new QListWidgetItem(line.text());
    item->setToolTip(line.text());
    tape->addItem(item);
    // Items are dropped from the front until the list is no longer than the session's tape. This
    // keeps list rows equal to session indices, which Copy and `takeFromTape` depend on.
    while (tape->count() > session_.tape().size())
        delete tape->takeItem(0);
    tape->scrollToBottom();
}

void SchoolPanel::press(const SchoolKey& key)
{
    switch (key.action) {
    case SchoolAction::Insert:
        insertToken(QString::fromUtf16(key.token));
        return;
    case SchoolAction::Evaluate:
        evaluate();
        return;
    case SchoolAction::ClearAll:
        clearAll();
        return;
    // A selection is deleted whole; without one, `calculator::backSpace` gets the caret and a zero
    // length.
    case SchoolAction::BackSpace: {
        const bool selected = expr->hasSelectedText();
        const LineEdit edit =
            calculator::backSpace(expr->text(), selected ? expr->selectionStart() : expr->cursorPosition(),
                                  selected ? int(expr->selectedText().size()) : 0);
        applyEdit(edit.text, edit.caret);
        return;
    }
    case SchoolAction::ChangeSign: {
        const LineEdit edit = changeSign(expr->text(), expr->cursorPosition());
        applyEdit(edit.text, edit.caret);
        return;
    }
    case SchoolAction::ToggleExact:
        toggleExact();
        return;
    case SchoolAction::MemoryPlus:
    case SchoolAction::MemoryMinus:
    case SchoolAction::MemoryRecall:
    case SchoolAction::MemoryClear:
        memory(key.action);
        return;
    }
}

void SchoolPanel::insertToken(const QString& token)
{
    const bool selected = expr->hasSelectedText();
    const int start = selected ? expr->selectionStart() : expr->cursorPosition();
    const int length = selected ? int(expr->selectedText().size()) : 0;
    // Three characters of room are kept beyond the token. For example, with a maximum of 200, 195
    // characters present, no selection and a 4-character token, 195 + 4 + 3 = 202 exceeds 200, so
    // a note is shown and nothing is inserted.
    if (expr->text().size() - length + token.size() + 3 > expr->maxLength()) {
        showNote(tr("The expression is too long (at most %1 characters)").arg(expr->maxLength()));
        return;
    }
    // Whether an Ans exists is passed on, so that `calculator::insertToken` can decide how to
    // treat the token.
    const LineEdit edit =
        calculator::insertToken(expr->text(), start, length, token, session_.ans().has_value());
    applyEdit(edit.text, edit.caret);
}

void SchoolPanel::insertText(const QString& text)
{
    // Selected text counts as free room because `insert` replaces it. For example, with a maximum
    // of 100, 90 characters present and 5 selected, the room is 15.
    const int room = expr->maxLength() - int(expr->text().size()) + int(expr->selectedText().size());
    if (text.size() > room) {
        showNote(tr("Too long to paste: %1 characters (the expression holds at most %2)")
                     .arg(text.size())
                     .arg(expr->maxLength()));
        return;
    }
    expr->insert(text);
}

void SchoolPanel::applyEdit(const QString& text, int caret)
{
    // Through the line's own editing, so that undo takes the key back.
    expr->selectAll();
    expr->insert(text);
    // The caret is placed after `insert`, which leaves it at the end of the new text.
    expr->setCursorPosition(caret);
}

void SchoolPanel::evaluate()
{
    // The angle label is refreshed first, so it matches the unit this evaluation uses.
    showAngleUnit();
    const QString text = expr->text();
    // A blank line is ignored and leaves everything shown unchanged.
    if (text.trimmed().isEmpty())
        return;
    const SchoolOutcome outcome = session_.evaluate(text, expressionAngle(angleUnit(settings_)));
    // Only a result adds a tape line; the panel appends the session's newest line.
    if (std::holds_alternative<SchoolResult>(outcome))
        addTapeLine(session_.tape().constLast());
    showOutcome(outcome, text);
}

void SchoolPanel::showOutcome(const SchoolOutcome& outcome, const QString& text)
{
    if (const auto* result = std::get_if<SchoolResult>(&outcome)) {
        showResult(*result);
        lineAnswered_ = true;
        // Kept whole and selected: a key or typing starts afresh, an
        // operator goes on from the answer.
        expr->selectAll();
    } else {
        showError(std::get<SchoolError>(outcome), text);
    }
}

void SchoolPanel::showResult(const SchoolResult& result)
{
    // The result is kept so that `toggleExact` can redraw it in the other form.
    shownResult_ = result;
    core::setForeground(schoolanswer, core::colours::black);
    schoolanswer->setText(result.shown(session_.exactShown));
    QString beside;
    // When an exact form exists, the beside label shows the form not on display: "≈ decimal" under
    // exact display, or "= exact" under decimal display.
    if (!result.exact.isEmpty())
        beside =
            session_.exactShown ? QStringLiteral("≈ ") + result.decimal : QStringLiteral("= ") + result.exact;
    // The format is reset to plain because `showError` switches it to rich text.
    schoolbeside->setTextFormat(Qt::PlainText);
    schoolbeside->setText(beside);
    say(beside.isEmpty() ? tr("Equals %1").arg(schoolanswer->text())
                         : tr("Equals %1, %2").arg(schoolanswer->text(), beside));
}

void SchoolPanel::showError(const SchoolError& error, const QString& text)
{
    // Clearing the kept result stops `toggleExact` from redrawing it and lets `copyText` fall back
    // to the line's selection.
    shownResult_.reset();
    core::setForeground(schoolanswer, errorColour);
    schoolanswer->setText(expression::shownMessage(error.message));
    schoolbeside->setTextFormat(Qt::RichText);
    schoolbeside->setText(markedPlace(text, error.position, error.length));
    // The text, message and place are stored so that `changeEvent` can redraw the error in a new
    // language.
    shownError_ = text;
    shownErrorMessage_ = error.message;
    shownErrorPosition_ = error.position;
    shownErrorLength_ = error.length;
    // The expression stays for correction, the offending part selected.
    expr->setFocus();
    if (error.length > 0)
        expr->setSelection(error.position, error.length);
    else
        expr->setCursorPosition(error.position);
    // The announced place is one-based, matching the "at %1" of `markedPlace`.
    say(tr("%1, at character %2").arg(schoolanswer->text()).arg(error.position + 1));
}

void SchoolPanel::showNote(const QString& note)
{
    // A note looks like an error and also drops any shown result.
    shownResult_.reset();
    core::setForeground(schoolanswer, errorColour);
    schoolanswer->setText(note);
    schoolbeside->clear();
    say(note);
}

void SchoolPanel::toggleExact()
{
    session_.exactShown = !session_.exactShown;
    if (shownResult_)
        showResult(*shownResult_);
    // The memory tip is shown in the current form, so it is redrawn as well.
    showMemory();
}

void SchoolPanel::memory(SchoolAction action)
{
    if (action == SchoolAction::MemoryClear) {
        session_.memoryClear();
    } else if (action == SchoolAction::MemoryRecall) {
        // Recall goes through `insertToken`, so the length limit applies, and an empty memory does
        // nothing.
        if (session_.memory())
            insertToken(session_.memory()->token());
    } else {
        // The expression line's value when it holds one, else the last answer.
        if (!lineAnswered_ && !expr->text().trimmed().isEmpty()) {
            // A typed but unanswered line is evaluated first; if that fails, the error stays shown
            // and memory is left alone.
            evaluate();
            if (!shownResult_)
                return;
        }
        if (!session_.ans())
            return;
        const auto failure = action == SchoolAction::MemoryPlus ? session_.memoryAdd(*session_.ans())
                                                                : session_.memorySubtract(*session_.ans());
        // A failed addition or subtraction leaves the memory as it was and shows why.
        if (failure)
            showNote(tr("Memory unchanged: %1").arg(expression::shownMessage(failure->message)));
    }
    showMemory();
}

void SchoolPanel::showMemory()
{
    const auto& value = session_.memory();
    memoryindicator->setText(value ? QStringLiteral("M") : QString());
    // The tip follows the current exact/decimal choice, while the description always uses
    // `shown(true)`.
    memoryindicator->setToolTip(value ? value->shown(session_.exactShown) : QString());
    memoryindicator->setAccessibleDescription(value ? tr("Memory holds %1").arg(value->shown(true))
                                                    : tr("Memory empty"));
}

void SchoolPanel::changeEvent(QEvent* event)
{
    // The captions are set again by the window; here the words around a
    // shown error's place and the memory's description.
    if (event->type() == QEvent::LanguageChange) {
        showMemory();
        // Rich text together with a stored error text marks an error on display; only then are its
        // message and place re-translated.
        if (schoolbeside->textFormat() == Qt::RichText && !shownError_.isEmpty()) {
            schoolanswer->setText(expression::shownMessage(shownErrorMessage_));
            schoolbeside->setText(markedPlace(shownError_, shownErrorPosition_, shownErrorLength_));
        }
    }
    QWidget::changeEvent(event);
}

void SchoolPanel::showAngleUnit()
{
    angleunit->setText(angleCaption(angleUnit(settings_)));
}

void SchoolPanel::focusExpression()
{
    expr->setFocus();
}

QString SchoolPanel::copyText() const
{
    // Priority order: selected tape lines while the tape has focus, then the line's selection when
    // no result is shown, then the answer label. After a result the whole line is selected, so
    // that selection is skipped.
    if (tape->hasFocus() && !tape->selectedItems().isEmpty()) {
        QList<int> rows;
        for (const QListWidgetItem* item : tape->selectedItems())
            rows << tape->row(item);
        std::sort(rows.begin(), rows.end());
        return session_.tapeText(rows);
    }
    if (expr->hasSelectedText() && !shownResult_)
        return expr->selectedText();
    // `ShownLabel::text` gives the whole answer, even when the label shows it cut.
    return schoolanswer->text();
}

// The tape, memory and Ans stay; only the line and the two labels are emptied.
void SchoolPanel::clearAll()
{
    expr->clear();
    shownResult_.reset();
    schoolanswer->clear();
    schoolbeside->clear();
}

QString SchoolPanel::tapeText() const
{
    return session_.tapeText();
}

void SchoolPanel::saveTape()
{
    core::FileDialog dialog(window());
    // The filter pairs descriptions and patterns with "|".
    dialog.Filter = tr("Text (*.txt)|*.txt|All files (*.*)|*.*");
    dialog.FileName = QStringLiteral("tape.txt");
    // A cancelled dialog shows a note, just as a failed write does.
    if (!dialog.ShowSave()) {
        showNote(tr("Tape not saved"));
        return;
    }
    const core::SaveResult saved = core::saveFile(dialog.FileName, session_.tapeText().toUtf8());
    if (!saved) {
        showNote(tr("Tape not saved: %1").arg(saved.failure));
        return;
    }
    shownResult_.reset();
    core::setForeground(schoolanswer, core::colours::black);
    schoolanswer->setText(tr("Tape saved"));
    schoolbeside->setTextFormat(Qt::PlainText);
    // The beside label shows the path in plain text, undoing any error markup left there.
    schoolbeside->setText(dialog.FileName);
    say(tr("Tape saved to %1").arg(dialog.FileName));
}

void SchoolPanel::takeFromTape(QListWidgetItem* item, bool result)
{
    const int row = tape->row(item);
    // A row outside the session's tape is ignored.
    if (row < 0 || row >= session_.tape().size())
        return;
    const TapeLine& line = session_.tape()[row];
    // With `result`, the line's answer token goes in at the caret or over the selection; otherwise
    // the whole line is replaced by the expression, with the caret at its end.
    if (result) {
        insertToken(line.result.token());
    } else {
        applyEdit(line.expression, int(line.expression.size()));
    }
    expr->setFocus();
}

// Used when the panel itself, not the expression line, has the key, for example on a focused key
// button. Any modifier other than Shift leaves the key for others to handle.
bool SchoolPanel::takeKey(QKeyEvent* event)
{
    if (!plain(event))
        return false;
    if (isEnter(event)) {
        evaluate();
        return true;
    }
    switch (event->key()) {
    case Qt::Key_Escape:
        clearAll();
        return true;
    case Qt::Key_Backspace:
        press(*schoolKey(u"schoolback"));
        return true;
    default:
        break;
    }
    const QString text = event->text();
    // Only printable, non-space characters are inserted; everything else goes to the normal
    // handling.
    if (text.isEmpty() || !text.front().isPrint() || text.front().isSpace())
        return false;
    insertToken(text);
    return true;
}

void SchoolPanel::keyPressEvent(QKeyEvent* event)
{
    if (takeKey(event)) {
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool SchoolPanel::eventFilter(QObject* watched, QEvent* event)
{
    // Enter evaluates, and Paste goes through `insertText` for its length check.
    if (watched == expr && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (isEnter(key)) {
            evaluate();
            return true;
        }
        if (key->matches(QKeySequence::Paste)) {
            const QClipboard* clipboard = QGuiApplication::clipboard();
            insertText(clipboard ? clipboard->text() : QString());
            return true;
        }
        // An operator typed over the whole line goes on from the answer.
        const QString text = key->text();
        // A single printable character typed into an empty or fully selected line goes through
        // `insertToken`, so it can build on Ans; all other typing is left to the line edit itself.
        if (plain(key) && text.size() == 1 && text.front().isPrint() && !text.front().isSpace() &&
            (expr->text().isEmpty() || expr->selectedText() == expr->text())) {
            insertToken(text);
            return true;
        }
    } else if (watched == tape && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Enter takes the current tape line, and with Ctrl held it takes that line's result.
        if (isEnter(key) && tape->currentItem()) {
            takeFromTape(tape->currentItem(), key->modifiers() & Qt::ControlModifier);
            return true;
        }
    } else if (watched == tape->viewport() && event->type() == QEvent::MouseButtonRelease) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        QListWidgetItem* item = tape->itemAt(mouse->position().toPoint());
        // Shift-clicks are left alone so that they only extend the selection. The release is still
        // passed on afterwards.
        if (item && mouse->button() == Qt::LeftButton && !(mouse->modifiers() & Qt::ShiftModifier))
            takeFromTape(item, mouse->modifiers() & Qt::ControlModifier);
    }
    return QWidget::eventFilter(watched, event);
}

void SchoolPanel::say(const QString& text)
{
    // The announcement is made through the top-level window that holds the panel.
    core::announce(window(), text);
}

} // namespace calculator

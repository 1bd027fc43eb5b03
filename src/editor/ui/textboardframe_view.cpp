// The frame's view of its documents: line numbers and word wrap, and the
// status bar's line, column and counts of the active document.
#include "core/ui/captions.h"
#include "core/ui/window.h"
#include "editor/logic/linebreaks.h"
#include "editor/logic/textcounts.h"
#include "editor/ui/documenttextbox.h"
#include "editor/ui/editcommands.h"
#include "editor/ui/textboardframe.h"
#include "editor/ui/textdocument.h"

#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTimer>

namespace editor {

// Builds the two checkable view actions, both unchecked at first; toggling either one in the menu
// goes on to setLineNumbers or setWordWrap.
void TextBoardFrame::createViewMenu()
{
    linenumbersAction = core::makeAction(this, QStringLiteral("linenumbers"), QString());
    TORVANE_CAPTION(linenumbersAction, "text", QT_TR_NOOP("行号(&L)"));
    linenumbersAction->setCheckable(true);
    connect(linenumbersAction, &QAction::toggled, this, &TextBoardFrame::setLineNumbers);
    wordwrapAction = core::makeAction(this, QStringLiteral("wordwrap"), QString());
    TORVANE_CAPTION(wordwrapAction, "text", QT_TR_NOOP("自动换行(&W)"));
    wordwrapAction->setCheckable(true);
    connect(wordwrapAction, &QAction::toggled, this, &TextBoardFrame::setWordWrap);
}

void TextBoardFrame::setLineNumbers(bool shown)
{
    // When code calls this with a value the menu does not show, it only checks the action; the
    // action's toggled signal then calls back here with a matching value, so the menu tick and the
    // documents change on one path and cannot disagree.
    if (linenumbersAction->isChecked() != shown) {
        linenumbersAction->setChecked(shown); // comes back here through toggled
        return;
    }
    for (TextDocument* document : documents())
        document->textBox()->setLineNumbersShown(shown);
}

void TextBoardFrame::setWordWrap(bool wrapped)
{
    // Makes the same round trip through the action's toggled signal as setLineNumbers.
    if (wordwrapAction->isChecked() != wrapped) {
        wordwrapAction->setChecked(wrapped);
        return;
    }
    // WidgetWidth wraps at the text box's width; NoWrap keeps each line on one row, reached by
    // scrolling sideways.
    for (TextDocument* document : documents())
        document->text()->setLineWrapMode(wrapped ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
}

void TextBoardFrame::createStatusFields()
{
    // Each field is a label owned by the frame, named for lookup and given a caption-managed
    // accessible name, then added to the status bar's permanent area, so the order of the three
    // calls below sets their order from left to right.
    const auto field = [this](const char* name, const char* accessibleName) {
        auto* label = new QLabel(this);
        label->setObjectName(QString::fromLatin1(name));
        TORVANE_CAPTION(label, "accessibleName", accessibleName);
        statusBar()->addPermanentWidget(label);
        return label;
    };
    lineColumn_ = field("linecolumn", QT_TR_NOOP("行和列"));
    wordCount_ = field("wordcount", QT_TR_NOOP("字数"));
    encodingStatus_ = field("encodingstatus", QT_TR_NOOP("编码"));
    // Counting waits for the events of one change to pass, so a long
    // document is counted once per change and not once per keystroke event.
    countTimer_ = new QTimer(this);
    // Starting a single-shot timer that is already running restarts it, so every signal fired
    // before control returns to the event loop ends in a single timeout.
    countTimer_->setSingleShot(true);
    countTimer_->setInterval(0);
    connect(countTimer_, &QTimer::timeout, this, &TextBoardFrame::showCounts);
    // Qt also reports an activation with no window once the last document closes, and that clears
    // the fields.
    connect(area_, &QMdiArea::subWindowActivated, this, &TextBoardFrame::followActiveDocument);
}

void TextBoardFrame::followActiveDocument()
{
    TextDocument* document = activeDocument();
    editCommands_->follow(document ? document->text() : nullptr);
    // Connections move only when the active document changes; reconnecting on every activation of
    // the same document would stack duplicate connections.
    if (followed_ != document) {
        if (followed_) {
            // Drops every connection from the old text box to the frame, from its contents to the
            // timer, and from its encoding signal, so edits in a background document no longer
            // update the status bar.
            followed_->text()->disconnect(this);
            followed_->text()->document()->disconnect(countTimer_);
            disconnect(followed_, &TextDocument::encodingChanged, this, nullptr);
        }
        followed_ = document;
        if (document) {
            QPlainTextEdit* txt = document->text();
            connect(txt, &QPlainTextEdit::cursorPositionChanged, this, &TextBoardFrame::showPosition);
            // A selection change restarts counting because the counts switch between the selection
            // and the whole text.
            connect(txt, &QPlainTextEdit::selectionChanged, countTimer_, qOverload<>(&QTimer::start));
            connect(txt->document(), &QTextDocument::contentsChanged, countTimer_,
                    qOverload<>(&QTimer::start));
            connect(document, &TextDocument::encodingChanged, this, &TextBoardFrame::showEncoding);
        }
    }
    // The fields are refreshed even when the same document is activated again, and cleared when
    // there is none.
    showPosition();
    showCounts();
    showEncoding();
}

void TextBoardFrame::showPosition()
{
    TextDocument* document = activeDocument();
    if (!document) {
        lineColumn_->clear();
        return;
    }
    const QTextCursor cursor = document->text()->textCursor();
    lineColumn_->setText(tr("行 %1，列 %2").arg(cursor.blockNumber() + 1).arg(cursor.positionInBlock() + 1));
}

void TextBoardFrame::showCounts()
{
    TextDocument* document = activeDocument();
    if (!document) {
        wordCount_->clear();
        return;
    }
    const QTextCursor cursor = document->text()->textCursor();
    if (cursor.hasSelection()) {
        const TextCounts counts = countText(cursor.selectedText());
        wordCount_->setText(tr("选定 %1 字，%2 字符").arg(counts.words).arg(counts.characters));
    } else {
        const TextCounts counts = countText(document->text()->document()->toRawText());
        wordCount_->setText(tr("%1 字，%2 字符").arg(counts.words).arg(counts.characters));
    }
}

} // namespace editor

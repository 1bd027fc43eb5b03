/*
 * Runs the find and replace window for the frame's active document, with a tab strip that switches
 * between the find and the replace layouts. Each command hands the active document's text to the
 * shared SearchState, which returns a SearchOutcome. present then shows its message, applies its
 * edit, moves the focus and announces the result. The dialog also keeps the comparison options in
 * state_.options, marks occurrences in the active document with extra selections and shows a match
 * count. highlighted_ remembers which document carries the marks, so they can be removed from it
 * later.
 */
#include "editor/ui/searchdialog.h"

#include "core/logic/colornumber.h"
#include "core/ui/accessibility.h"
#include "core/ui/captions.h"
#include "core/ui/colors.h"
#include "core/ui/fonts.h"
#include "core/ui/layout.h"
#include "core/ui/screenfit.h"
#include "core/ui/window.h"
#include "editor/ui/editcommands.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTextCursor>
#include <QToolButton>

namespace editor {

namespace {

// Colour numbers for core's colour helpers: the message line's text and the labels' background.
constexpr qint32 red = 255;
constexpr qint32 buttonFace = core::systemColour(15);

} // namespace

SearchDialog::SearchDialog(QWidget* frame, std::function<QPlainTextEdit*()> activeText, SearchState& state)
    : QWidget(frame, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      activeText_(std::move(activeText)), state_(state)
{
    setObjectName(QStringLiteral("frmsearch"));
    core::installAccessibility();
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("查找"));
    setFixedSize(core::twips(4680), core::twips(2670));
    // Each new dialog starts its search position over, while the options in state_ stay from
    // earlier dialogs.
    state_.lastfound = 0;
    buildControls();
    core::centreOnScreen(this);
    core::fitOnScreen(this);
}

void SearchDialog::buildControls()
{
    ts = new QTabBar(this);
    ts->setObjectName(QStringLiteral("ts"));
    TORVANE_CAPTION(ts, "accessibleName", QT_TR_NOOP("查找或替换"));
    ts->setDrawBase(false);
    ts->addTab(tr("查找"));
    ts->addTab(tr("替换"));
    ts->adjustSize();
    core::place(ts, 120, 90);
    // The tabs in the order of SearchTab; a click elsewhere on the strip changes nothing.
    const auto click = [this](int index) {
        if (index == int(SearchTab::Find) || index == int(SearchTab::Replace))
            ts_Click(SearchTab(index));
    };
    // A click on a tab fires both signals, so ts_Click runs twice with the same tab, which changes
    // nothing the second time; keys fire only currentChanged. An index of -1, from a click off the
    // tabs, is ignored.
    connect(ts, &QTabBar::tabBarClicked, this, click);
    connect(ts, &QTabBar::currentChanged, this, click);

    // The page the tabs stand on.
    auto* page = new QFrame(this);
    page->setFrameShape(QFrame::StyledPanel);
    page->setGeometry(core::twips(120), ts->geometry().bottom(), core::twips(4440),
                      core::twips(2550) - ts->geometry().bottom());
    // lower() puts the page under the tab bar, which was created before it, as well as under the
    // controls created after it.
    page->lower();

    const auto label = [this](const QString& name, const char* caption, int top) {
        auto* result = new QLabel(this);
        result->setObjectName(name);
        TORVANE_CAPTION(result, "text", caption);
        core::setBackground(result, buttonFace);
        core::place(result, 300, top, 1080, 345);
        return result;
    };
    const auto box = [this](const QString& name, const char* accessibleName, int top) {
        auto* result = new QLineEdit(this);
        result->setObjectName(name);
        TORVANE_CAPTION(result, "accessibleName", accessibleName);
        result->setFont(core::font(QStringLiteral("宋体"), 12));
        core::place(result, 1380, top, 3030, 390);
        // The lambda reads labelv when it is called, not when it is defined, so labelv must exist
        // before box() is first called.
        connect(result, &QLineEdit::textChanged, labelv, [this] { labelv->clear(); });
        return result;
    };
    // Created before the two box() calls below, which connect to it.
    labelv = new QLabel(this);
    labelv->setObjectName(QStringLiteral("labelv"));
    core::setForeground(labelv, red);
    core::place(labelv, 300, 1530, 4110, 300);

    Text1 = label(QStringLiteral("Text1"), QT_TR_NOOP("查找目标："), 600);
    starget = box(QStringLiteral("starget"), QT_TR_NOOP("查找目标"), 570);
    Text1->setBuddy(starget);
    Text2 = label(QStringLiteral("Text2"), QT_TR_NOOP("替换为："), 1080);
    ctarget = box(QStringLiteral("ctarget"), QT_TR_NOOP("替换为"), 1050);
    Text2->setBuddy(ctarget);
    // A language whose captions run longer takes a narrower face of the font.
    core::narrowToFit({Text1, Text2});
    // Enter in the search box on the find tab looks for the next match.
    connect(starget, &QLineEdit::returnPressed, this, [this] {
        // cmdsearchnext is visible only on the find tab, so Enter does nothing on the replace tab.
        if (cmdsearchnext->isVisibleTo(this))
            findNext();
    });

    // A button's accessible name is its caption without the access key.
    const auto button = [this](const QString& name, const char* caption, const char* accessibleName, int left,
                               int width) {
        auto* result = new QPushButton(this);
        result->setObjectName(name);
        TORVANE_CAPTION(result, "text", caption);
        TORVANE_CAPTION(result, "accessibleName", accessibleName);
        // No button becomes the default when focused, so Enter in a box reaches returnPressed
        // instead of pressing a button.
        result->setAutoDefault(false);
        core::place(result, left, 1950, width, 450);
        return result;
    };
    cmdsearchchange =
        button(QStringLiteral("cmdsearchchange"), QT_TR_NOOP("替换(&R)"), QT_TR_NOOP("替换"), 300, 1080);
    cmdsearchnext = button(QStringLiteral("cmdsearchnext"), QT_TR_NOOP("查找下一个(&N)"),
                           QT_TR_NOOP("查找下一个"), 1500, 1590);
    // Same place as cmdsearchnext; ts_Click shows only one of the two at a time.
    cmdsearchchangeall = button(QStringLiteral("cmdsearchchangeall"), QT_TR_NOOP("全部替换(&R)"),
                                QT_TR_NOOP("全部替换"), 1500, 1590);
    cmdexit = button(QStringLiteral("cmdexit"), QT_TR_NOOP("取消"), QT_TR_NOOP("取消"), 3210, 1200);
    connect(cmdsearchnext, &QPushButton::clicked, this, &SearchDialog::findNext);
    connect(cmdsearchchange, &QPushButton::clicked, this, &SearchDialog::replace);
    connect(cmdsearchchangeall, &QPushButton::clicked, this, &SearchDialog::replaceAll);
    connect(cmdexit, &QPushButton::clicked, this, &SearchDialog::cancel);

    // The comparison's options, right of the tabs; the match count at the
    // end of the message line.
    matchcase = new QCheckBox(this);
    matchcase->setObjectName(QStringLiteral("matchcase"));
    TORVANE_CAPTION(matchcase, "text", QT_TR_NOOP("Match case"));
    matchcase->setChecked(state_.options.matchCase);
    wholewords = new QCheckBox(this);
    wholewords->setObjectName(QStringLiteral("wholewords"));
    TORVANE_CAPTION(wholewords, "text", QT_TR_NOOP("Whole words"));
    wholewords->setChecked(state_.options.wholeWords);
    // Needs the tab bar placed and the window's fixed width, both set by now.
    placeOptions();
    matchcount = new QLabel(this);
    matchcount->setObjectName(QStringLiteral("matchcount"));
    TORVANE_CAPTION(matchcount, "accessibleName", QT_TR_NOOP("匹配数"));
    matchcount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    core::place(matchcount, 3000, 1530, 1410, 300);
    // Shortened so the message ends at 300 + 2700 = 3000, where matchcount starts.
    labelv->resize(core::twips(2700), labelv->height());
    for (QCheckBox* box : {matchcase, wholewords})
        connect(box, &QCheckBox::toggled, this, [this] {
            // The count was computed under the old options, so it is cleared and the marks are
            // made again.
            state_.options = options();
            matchcount->clear();
            highlightMatches();
        });
    connect(starget, &QLineEdit::textChanged, this, [this] {
        matchcount->clear();
        highlightMatches();
    });

    core::setTabOrder({starget, ctarget, matchcase, wholewords, cmdsearchchange, cmdsearchnext,
                       cmdsearchchangeall, cmdexit});
    setFocusProxy(starget);
    ts_Click(SearchTab::Find);
}

// The room runs from the tab bar's right edge to the window's right margin, less a 4-pixel gap.
// Each stretch in core::narrowings is tried in turn until both boxes plus gaps fit; if none fits,
// the last one stays. The boxes are then set right to left, wholewords against the margin, each
// centred on the tab bar's height.
void SearchDialog::placeOptions()
{
    // The options stand right of the tabs; where a language's captions make
    // them too wide for that room, they take a narrower face of their font.
    const int room = width() - core::twips(120) - ts->geometry().right() - 4;
    for (const int stretch : core::narrowings) {
        int needed = 0;
        for (QCheckBox* box : {wholewords, matchcase}) {
            box->setFont(core::narrowed(box->font(), stretch));
            box->adjustSize();
            needed += box->width() + 4;
        }
        if (needed <= room)
            break;
    }
    int right = width() - core::twips(120);
    for (QCheckBox* box : {wholewords, matchcase}) {
        box->adjustSize();
        box->move(right - box->width(), ts->geometry().center().y() - box->height() / 2);
        right -= box->width() + 4;
    }
}

void SearchDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void SearchDialog::retranslate()
{
    core::retranslateCaptions(this);
    core::narrowToFit({Text1, Text2});
    // The tab texts are set here directly, since they are not captions registered like the others.
    ts->setTabText(int(SearchTab::Find), tr("查找"));
    ts->setTabText(int(SearchTab::Replace), tr("替换"));
    // The tab bar's own scroll buttons are named by Qt once; named again here.
    for (QToolButton* scroll : ts->findChildren<QToolButton*>())
        scroll->setAccessibleName(QCoreApplication::translate(
            "QTabBar", scroll->arrowType() == Qt::LeftArrow ? "Scroll Left" : "Scroll Right"));
    ts->adjustSize();
    setWindowTitle(ts->currentIndex() == int(SearchTab::Replace) ? tr("替换") : tr("查找"));
    placeOptions();
    // A message or count shown is said again in the new language.
    if (!labelv->text().isEmpty())
        labelv->setText(messageText(shownMessage_));
    QPlainTextEdit* txt = activeText_();
    // The count is computed again from the document's current text, with the same position
    // expression findNext uses.
    if (!matchcount->text().isEmpty() && txt)
        matchcount->setText(
            matchCountText(documentText(txt), starget->text(), options(), state_.lastfound - 1));
}

SearchOptions SearchDialog::options() const
{
    return SearchOptions{matchcase->isChecked(), wholewords->isChecked()};
}

QString SearchDialog::matchCount() const
{
    return matchcount->text();
}

// With clear true, txt is null, so the marks leave the document that had them and no document is
// remembered. When the active document changes, the old document's marks are removed before the
// new one's are set.
void SearchDialog::highlightMatches(bool clear)
{
    QPlainTextEdit* txt = clear ? nullptr : activeText_();
    if (highlighted_ && highlighted_ != txt)
        highlighted_->setExtraSelections({});
    highlighted_ = txt;
    if (!txt)
        return;
    // A bounded number of marks keeps a search in a long document quick.
    constexpr qsizetype mostMarks = 5000;
    const QString target = starget->text();
    // Positions from documentText are the document's cursor positions, so each start can go
    // straight into a QTextCursor; each mark spans the target's length.
    const QList<qsizetype> starts = everyOccurrence(documentText(txt), target, options(), mostMarks);
    QColor mark = txt->palette().color(QPalette::Highlight);
    // A translucent highlight, so the marked text stays readable.
    mark.setAlpha(70);
    QList<QTextEdit::ExtraSelection> marks;
    marks.reserve(starts.size());
    for (const qsizetype start : starts) {
        QTextEdit::ExtraSelection selection;
        selection.cursor = QTextCursor(txt->document());
        selection.cursor.setPosition(int(start));
        selection.cursor.setPosition(int(start + target.size()), QTextCursor::KeepAnchor);
        selection.format.setBackground(mark);
        marks << selection;
    }
    txt->setExtraSelections(marks);
}

void SearchDialog::closeEvent(QCloseEvent* event)
{
    // Any close, including cancel's, removes the marks before the dialog is deleted.
    highlightMatches(true);
    QWidget::closeEvent(event);
}

void SearchDialog::ts_Click(SearchTab tab)
{
    const bool replacing = tab == SearchTab::Replace;
    const int index = int(tab);
    if (ts->currentIndex() != index) {
        // Blocked so that setting the index does not fire currentChanged back into ts_Click.
        const QSignalBlocker quiet(ts);
        ts->setCurrentIndex(index);
    }
    setWindowTitle(replacing ? tr("替换") : tr("查找"));
    cmdsearchnext->setVisible(!replacing);
    for (QWidget* control :
         {static_cast<QWidget*>(Text2), static_cast<QWidget*>(ctarget),
          static_cast<QWidget*>(cmdsearchchange), static_cast<QWidget*>(cmdsearchchangeall)})
        control->setVisible(replacing);
    // A message from the other tab would no longer fit what the user is doing.
    labelv->clear();
}

void SearchDialog::findNext()
{
    labelv->clear();
    QPlainTextEdit* txt = activeText_();
    const QString text = txt ? documentText(txt) : QString();
    // The options are stored before the search, so SearchState compares with what the check boxes
    // show.
    state_.options = options();
    const SearchOutcome outcome = state_.findNext(text, starget->text());
    // A count is shown only when the search selected a match; otherwise the line is left empty.
    matchcount->setText(outcome.edit ? matchCountText(text, starget->text(), options(), state_.lastfound - 1)
                                     : QString());
    present(outcome, txt);
    // Marks are made after present, so they match the text after any edit.
    highlightMatches();
}

void SearchDialog::replace()
{
    labelv->clear();
    QPlainTextEdit* txt = activeText_();
    const QString text = txt ? documentText(txt) : QString();
    state_.options = options();
    // A replacement changes the matches, so the old count no longer holds.
    matchcount->clear();
    present(state_.replace(text, starget->text(), ctarget->text()), txt);
    highlightMatches();
}

void SearchDialog::replaceAll()
{
    labelv->clear();
    QPlainTextEdit* txt = activeText_();
    const QString text = txt ? documentText(txt) : QString();
    state_.options = options();
    matchcount->clear();
    const SearchOutcome outcome = state_.replaceAll(text, starget->text(), ctarget->text());
    // The outcome only reports that every occurrence is to go; the replacing itself happens here,
    // on the same text the outcome was computed from.
    if (outcome.replacesEvery && txt)
        replaceEveryIn(txt, text, starget->text(), ctarget->text(), options());
    present(outcome, txt);
    highlightMatches();
}

void SearchDialog::cancel()
{
    labelv->clear();
    starget->clear();
    ctarget->clear();
    matchcount->clear();
    // After the search state is reset, the marks are removed and the document's selection is
    // collapsed to its start, so the found text is no longer selected when the dialog closes.
    state_.cancel();
    highlightMatches(true);
    if (QPlainTextEdit* txt = activeText_()) {
        QTextCursor cursor = txt->textCursor();
        cursor.setPosition(cursor.selectionStart());
        txt->setTextCursor(cursor);
    }
    close();
}

void SearchDialog::present(const SearchOutcome& outcome, QPlainTextEdit* txt)
{
    // Kept so that retranslate can say the same message in a new language.
    shownMessage_ = outcome.message;
    labelv->setText(messageText(outcome.message));
    if (outcome.edit && txt)
        applyEdit(txt, *outcome.edit);
    switch (outcome.focus) {
    case SearchFocus::Document:
        if (txt) {
            txt->window()->activateWindow();
            txt->setFocus(Qt::OtherFocusReason);
        }
        break;
    case SearchFocus::Dialog:
        focusDialog();
        break;
    case SearchFocus::Unchanged:
        break;
    }
    // What the search found (or its message), said in the window that has
    // the focus now.
    QString said = labelv->text();
    // With no message, the selected match is said instead: a successful find of "abc" announces
    // "abc" in the window that now has the focus.
    if (said.isEmpty() && txt)
        said = txt->textCursor().selectedText();
    if (!said.isEmpty())
        core::announce(outcome.focus == SearchFocus::Document && txt ? txt->window() : window(), said);
}

void SearchDialog::focusDialog()
{
    raise();
    activateWindow();
}

void SearchDialog::keyPressEvent(QKeyEvent* event)
{
    // Only a bare Escape cancels; Escape with a modifier goes to the base class.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        cancel();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace editor

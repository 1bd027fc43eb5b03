#include "calculator/ui/calculatorwindow.h"

#include "calculator/logic/keypad.h"
#include "calculator/ui/schoolpanel.h"
#include "core/logic/colornumber.h"
#include "core/ui/accessibility.h"
#include "core/ui/captions.h"
#include "core/ui/colors.h"
#include "core/ui/fonts.h"
#include "core/ui/layout.h"
#include "core/ui/screenfit.h"
#include "core/ui/window.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QStatusBar>
#include <algorithm>
#include <array>
#include <limits>

namespace calculator {

namespace {

// Client area and key grid, in twips.
constexpr int clientWidth = 4350;
constexpr int clientHeight = 2610;
constexpr std::array<int, 4> rowTops = {600, 1080, 1560, 2040};
constexpr std::array<int, 7> columnLefts = {120, 720, 1320, 1860, 2400, 3000, 3600};
constexpr int keyWidth = 500;
constexpr int keyHeight = 423;
constexpr int lastColumnWidth = 615;

// Key colours: the function columns, the operator column, the rest.
constexpr qint32 functionKeyColour = 16764096; // red 192, green 204, blue 255
constexpr qint32 operatorKeyColour = core::colours::paleBlue;
constexpr int operatorColumn = 5;
constexpr int lastColumn = 6;

qint32 keyColour(int column)
{
    if (column <= 1)
        return functionKeyColour;
    if (column == operatorColumn)
        return operatorKeyColour;
    return core::colours::white;
}

// A double click selects the whole text (a number is one word), ready to be
// dragged out.
class DisplayBox : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton)
            selectAll();
        else
            QLineEdit::mouseDoubleClickEvent(event);
    }
};

QLineEdit* makeReadOnlyBox(QWidget* parent, const QString& name, const char* accessibleName,
                           const QFont& font)
{
    auto* box = new DisplayBox(parent);
    box->setObjectName(name);
    core::setCaption(box, "accessibleName", "calculator::CalculatorWindow", accessibleName);
    box->setReadOnly(true);
    // Numbers typed digit by digit may grow past the usual limit; show them whole.
    box->setMaxLength(std::numeric_limits<int>::max());
    box->setFont(font);
    // Keys typed go to the window, which presses the calculator's keys.
    box->setFocusPolicy(Qt::NoFocus);
    box->setAcceptDrops(false);
    core::setBackground(box, core::colours::white);
    return box;
}

// The last control of `face` in the focus chain of `window`.
QWidget* lastControl(QWidget* window, QWidget* face)
{
    QWidget* last = nullptr;
    for (QWidget* widget = window->nextInFocusChain(); widget && widget != window;
         widget = widget->nextInFocusChain())
        if (face->isAncestorOf(widget) && (widget->focusPolicy() & Qt::TabFocus))
            last = widget;
    return last;
}

} // namespace

CalculatorWindow::CalculatorWindow(const options::Settings& settings, QWidget* parent)
    : CalculatorWindow(settings, *new SchoolSession, parent)
{
    ownSchool_.reset(school_);
}

CalculatorWindow::~CalculatorWindow() = default;

CalculatorWindow::CalculatorWindow(const options::Settings& settings, SchoolSession& school, QWidget* parent)
    : QMainWindow(parent, core::fixedSingleBorder), settings_(settings), school_(&school)
{
    setObjectName(QStringLiteral("frmCalculator"));
    connect(new core::CloseWatch(this), &core::CloseWatch::closed, this, &CalculatorWindow::closed);
    TORVANE_CAPTION(this, "windowTitle", QT_TR_NOOP("Calculator"));
    setAttribute(Qt::WA_DeleteOnClose);
    core::registerFonts({core::segoeSemiboldFile, core::verdanaFile});

    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setFixedSize(core::twips(clientWidth), core::twips(clientHeight));
    core::setBackground(client, core::colours::white);
    setCentralWidget(client);
    pocketClient_ = client;

    createDisplays(client);
    createKeys(client);
    createActions();
    createMenus();
    createSchoolActions();
    refresh();

    // Fixed size: the client area plus the menu bar.
    setFixedSize(sizeHint());
    pocketSize_ = size();
    core::centreOnScreen(this);
    core::fitOnScreen(this);
    if (school_->schoolMode)
        setSchoolMode(true);
}

void CalculatorWindow::createDisplays(QWidget* client)
{
    display = makeReadOnlyBox(client, QStringLiteral("tt"),
                              QT_TRANSLATE_NOOP("calculator::CalculatorWindow", "Display"),
                              core::font(core::segoeSemibold, 15, true));
    display->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The shown number can be selected and dragged out.
    display->setDragEnabled(true);
    core::place(display, 120, 90, 4095, 450);

    // Lies along the bottom edge, only its top edge inside the window.
    processLine = makeReadOnlyBox(client, QStringLiteral("processdisplay"),
                                  QT_TRANSLATE_NOOP("calculator::CalculatorWindow", "Process line"),
                                  core::font(core::verdana, 9));
    core::place(processLine, 120, 2600, 4155, 270);
}

void CalculatorWindow::createKeys(QWidget* client)
{
    const QFont keyFont = core::font(core::segoeSemibold, 9, true);
    const QFont smallKeyFont = core::font(core::segoeSemibold, 6, true);
    std::array<QList<QWidget*>, columnLefts.size()> columns;
    QList<QWidget*> keys;
    for (const KeyDefinition& key : keypad()) {
        auto* button = new QPushButton(client);
        button->setObjectName(QString::fromUtf16(key.name));
        // The table's words are translated in the "calculator::Keys" context.
        core::setCaption(button, "text", "calculator::Keys",
                         QString::fromUtf16(key.caption).toUtf8().constData());
        core::setCaption(button, "accessibleName", "calculator::Keys",
                         QString::fromUtf16(key.accessibleName).toUtf8().constData());
        button->setFlat(true);
        // Tab and the arrow keys reach the keys; a click leaves the focus
        // where it is. Space presses the focused key; Enter stays "=".
        button->setFocusPolicy(Qt::TabFocus);
        core::markFocus(button);
        core::setBackground(button, keyColour(key.column));
        const int width = key.column == lastColumn ? lastColumnWidth : keyWidth;
        const int top = rowTops[size_t(key.row)];
        const int bottom = rowTops[size_t(key.row + key.rowSpan - 1)] + keyHeight;
        core::place(button, columnLefts[size_t(key.column)], top, width, bottom - top);
        button->setFont(key.column == lastColumn && key.row == 1 ? smallKeyFont : keyFont);
        columns[size_t(key.column)].append(button);
        connect(button, &QPushButton::clicked, this, [this, &key] { press(key); });
        keys << button;
        buttons_[&key] = button;
    }
    core::makeArrowGroup(keys);
    core::focusFirstControl(this);
    // Each column of keys in one face, narrowed where a caption would be cut
    // (the stand-in faces run wider than the named ones).
    for (const QList<QWidget*>& column : columns)
        core::narrowToFit(column);
}

void CalculatorWindow::createActions()
{
    copyAction = core::makeAction(this, QStringLiteral("menucopy"), QStringLiteral("Copy(&C)"),
                                  QKeySequence(Qt::CTRL | Qt::Key_C));
    TORVANE_CAPTION(copyAction, "text", QT_TR_NOOP("Copy(&C)"));
    pasteAction = core::makeAction(this, QStringLiteral("menupaste"), QStringLiteral("Paste(&P)"),
                                   QKeySequence(Qt::CTRL | Qt::Key_P));
    TORVANE_CAPTION(pasteAction, "text", QT_TR_NOOP("Paste(&P)"));
    clearAction = core::makeAction(this, QStringLiteral("menuclear"), QStringLiteral("Clear(&L)"),
                                   QKeySequence(Qt::SHIFT | Qt::Key_Delete));
    TORVANE_CAPTION(clearAction, "text", QT_TR_NOOP("Clear(&L)"));
    optionsAction = core::makeAction(this, QStringLiteral("menuoptions"), QStringLiteral("Options(&O)"),
                                     QKeySequence(Qt::CTRL | Qt::Key_O));
    TORVANE_CAPTION(optionsAction, "text", QT_TR_NOOP("Options(&O)"));

    connect(copyAction, &QAction::triggered, this, &CalculatorWindow::copy);
    connect(pasteAction, &QAction::triggered, this, &CalculatorWindow::paste);
    connect(clearAction, &QAction::triggered, this, &CalculatorWindow::clearEntry);
    connect(optionsAction, &QAction::triggered, this, &CalculatorWindow::optionsRequested);
}

void CalculatorWindow::createMenus()
{
    editMenu = menuBar()->addMenu(QString());
    TORVANE_CAPTION(editMenu, "title", QT_TR_NOOP("Edit(&E)"));
    editMenu->setObjectName(QStringLiteral("menuedit"));
    editMenu->addAction(copyAction);
    editMenu->addAction(pasteAction);
    editSeparator = editMenu->addSeparator();
    editSeparator->setObjectName(QStringLiteral("menuline1"));
    editMenu->addAction(clearAction);

    toolsMenu = menuBar()->addMenu(QString());
    TORVANE_CAPTION(toolsMenu, "title", QT_TR_NOOP("Tools(&T)"));
    toolsMenu->setObjectName(QStringLiteral("menutools"));
    toolsMenu->addAction(optionsAction);
}

void CalculatorWindow::createSchoolActions()
{
    // The switch stands in a status bar below the client area, so the pocket
    // calculator's client area stays as it is (a widget in the menu bar's
    // corner would be out of a screen reader's reach).
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("statusbar"));
    bar->setSizeGripEnabled(false);
    schoolswitch = new QCheckBox(bar);
    schoolswitch->setObjectName(QStringLiteral("schoolswitch"));
    TORVANE_CAPTION(schoolswitch, "text", QT_TR_NOOP("School mode"));
    TORVANE_CAPTION(schoolswitch, "accessibleName", QT_TR_NOOP("School mode"));
    schoolswitch->setFocusPolicy(Qt::TabFocus);
    core::markFocus(schoolswitch);
    bar->addPermanentWidget(schoolswitch);

    schoolmodeAction =
        core::makeAction(this, QStringLiteral("schoolmode"), QString(), QKeySequence(Qt::CTRL | Qt::Key_M));
    TORVANE_CAPTION(schoolmodeAction, "text", QT_TR_NOOP("School mode"));
    schoolmodeAction->setCheckable(true);
    // Its shortcut works in both modes; the menu holding it shows in school mode.
    addAction(schoolmodeAction);
    toggleexactAction =
        core::makeAction(this, QStringLiteral("toggleexact"), QString(), QKeySequence(Qt::CTRL | Qt::Key_T));
    TORVANE_CAPTION(toggleexactAction, "text", QT_TR_NOOP("Exact or decimal (S⇔D)"));
    savetapeAction =
        core::makeAction(this, QStringLiteral("savetape"), QString(), QKeySequence(Qt::CTRL | Qt::Key_S));
    TORVANE_CAPTION(savetapeAction, "text", QT_TR_NOOP("Save tape(&S)..."));
    tapetoeditorAction = core::makeAction(this, QStringLiteral("tapetoeditor"), QString());
    TORVANE_CAPTION(tapetoeditorAction, "text", QT_TR_NOOP("Tape to editor(&E)"));

    connect(schoolmodeAction, &QAction::toggled, this, &CalculatorWindow::setSchoolMode);
    connect(schoolswitch, &QCheckBox::toggled, this, &CalculatorWindow::setSchoolMode);
    connect(toggleexactAction, &QAction::triggered, this, [this] { schoolPanel().toggleExact(); });
    connect(savetapeAction, &QAction::triggered, this, [this] { schoolPanel().saveTape(); });
    connect(tapetoeditorAction, &QAction::triggered, this,
            [this] { Q_EMIT tapeToEditor(school_->tapeText()); });

    schoolMenu = new QMenu(this);
    TORVANE_CAPTION(schoolMenu, "title", QT_TR_NOOP("School(&S)"));
    schoolMenu->setObjectName(QStringLiteral("menuschool"));
    schoolMenu->addAction(schoolmodeAction);
    schoolMenu->addAction(toggleexactAction);
    schoolMenu->addSeparator()->setObjectName(QStringLiteral("menuline2"));
    schoolMenu->addAction(savetapeAction);
    schoolMenu->addAction(tapetoeditorAction);
    for (QAction* action : {toggleexactAction, savetapeAction, tapetoeditorAction})
        action->setEnabled(false);
}

SchoolPanel& CalculatorWindow::schoolPanel()
{
    if (!schoolPanel_) {
        schoolPanel_ = new SchoolPanel(*school_, settings_, this);
        schoolPanel_->hide();
        connect(schoolPanel_, &SchoolPanel::tapeToEditorRequested, tapetoeditorAction, &QAction::trigger);
    }
    return *schoolPanel_;
}

void CalculatorWindow::setSchoolMode(bool on)
{
    schoolmodeAction->setChecked(on);
    schoolswitch->setChecked(on);
    const bool showing = core::centralContent(this) != pocketClient_;
    if (showing == on)
        return;
    school_->schoolMode = on;
    QWidget* shown = on ? static_cast<QWidget*>(&schoolPanel()) : pocketClient_;
    // The other face stays a hidden child of the window, as it was.
    core::replaceCentralContent(this, shown);
    // Taken out and put back, the face followed the switch in the tab order;
    // it comes first again, as it reads.
    if (QWidget* last = lastControl(this, shown))
        QWidget::setTabOrder(last, schoolswitch);
    if (on)
        menuBar()->insertMenu(nullptr, schoolMenu);
    else
        menuBar()->removeAction(schoolMenu->menuAction());
    for (QAction* action : {toggleexactAction, savetapeAction, tapetoeditorAction})
        action->setEnabled(on);

    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    if (on) {
        layout()->invalidate();
        layout()->activate();
        setFixedSize(sizeHint());
    } else {
        setFixedSize(pocketSize_);
    }
    core::keepOnScreen(this);
    if (on)
        schoolPanel_->focusExpression();
    else
        core::focusFirstControl(this);
}

void CalculatorWindow::changeEvent(QEvent* event)
{
    // The options dialog may have changed the angle unit meanwhile.
    if (event->type() == QEvent::ActivationChange && schoolPanel_ && isActiveWindow())
        schoolPanel_->showAngleUnit();
    // A new interface language sets every caption again; numbers and the
    // expression stay as they are.
    if (event->type() == QEvent::LanguageChange)
        core::retranslateCaptions(this);
    QMainWindow::changeEvent(event);
}

void CalculatorWindow::press(const KeyDefinition& key)
{
    key.press(engine_, angleUnit(settings_));
    refresh();
    // The function keys fill the first two columns; they and "=" give a
    // result a screen reader says.
    if (key.column <= 1 || QStringView(key.name) == u"Result")
        core::announce(this, engine_.display());
}

void CalculatorWindow::refresh()
{
    display->setText(engine_.display());
    processLine->setText(engine_.processLine());
}

void CalculatorWindow::copy()
{
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setText(schoolMode() ? schoolPanel().copyText() : engine_.copy());
}

void CalculatorWindow::paste()
{
    const QClipboard* clipboard = QGuiApplication::clipboard();
    if (schoolMode()) {
        schoolPanel().insertText(clipboard ? clipboard->text() : QString());
        return;
    }
    engine_.paste(clipboard ? clipboard->text() : QString());
    refresh();
}

void CalculatorWindow::clearEntry()
{
    if (schoolMode()) {
        schoolPanel().clearAll();
        return;
    }
    engine_.clearEntry();
    refresh();
}

QPushButton* CalculatorWindow::buttonForKey(const QKeyEvent* event) const
{
    // Shift is part of typing "+" and "*" on the main block; other modifiers
    // belong to the menu shortcuts.
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return nullptr;
    const KeyDefinition* key = keyForKeyboard(event->key(), event->modifiers() & Qt::KeypadModifier);
    return key ? buttons_.at(key) : nullptr;
}

void CalculatorWindow::keyPressEvent(QKeyEvent* event)
{
    if (schoolMode()) {
        if (schoolPanel().takeKey(event))
            event->accept();
        else
            QMainWindow::keyPressEvent(event);
        return;
    }
    if (QPushButton* target = buttonForKey(event)) {
        target->click();
        event->accept();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

} // namespace calculator

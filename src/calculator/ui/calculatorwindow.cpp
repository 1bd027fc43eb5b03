#include "calculator/ui/calculatorwindow.h"

#include "calculator/logic/keypad.h"
#include "core/logic/colornumber.h"
#include "core/ui/accessibility.h"
#include "core/ui/colors.h"
#include "core/ui/fonts.h"
#include "core/ui/layout.h"
#include "core/ui/window.h"

#include <QAction>
#include <QClipboard>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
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

QLineEdit* makeReadOnlyBox(QWidget* parent, const QString& name, const QString& accessibleName,
                           const QFont& font)
{
    auto* box = new DisplayBox(parent);
    box->setObjectName(name);
    box->setAccessibleName(accessibleName);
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

} // namespace

CalculatorWindow::CalculatorWindow(const options::Settings& settings, QWidget* parent)
    : QMainWindow(parent, core::fixedSingleBorder), settings_(settings)
{
    setObjectName(QStringLiteral("frmCalculator"));
    connect(new core::CloseWatch(this), &core::CloseWatch::closed, this, &CalculatorWindow::closed);
    setWindowTitle(QStringLiteral("Calculator"));
    setAttribute(Qt::WA_DeleteOnClose);
    core::registerFonts({core::segoeSemiboldFile, core::verdanaFile});

    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setFixedSize(core::twips(clientWidth), core::twips(clientHeight));
    core::setBackground(client, core::colours::white);
    setCentralWidget(client);

    createDisplays(client);
    createKeys(client);
    createActions();
    createMenus();
    refresh();

    // Fixed size: the client area plus the menu bar.
    setFixedSize(sizeHint());
    core::centreOnScreen(this);
}

void CalculatorWindow::createDisplays(QWidget* client)
{
    display = makeReadOnlyBox(client, QStringLiteral("tt"), QStringLiteral("Display"),
                              core::font(core::segoeSemibold, 15, true));
    display->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The shown number can be selected and dragged out.
    display->setDragEnabled(true);
    core::place(display, 120, 90, 4095, 450);

    // Lies along the bottom edge, only its top edge inside the window.
    processLine = makeReadOnlyBox(client, QStringLiteral("processdisplay"), QStringLiteral("Process line"),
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
        auto* button = new QPushButton(QString::fromUtf16(key.caption), client);
        button->setObjectName(QString::fromUtf16(key.name));
        button->setAccessibleName(QString::fromUtf16(key.accessibleName));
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
    const auto action = [this](const QString& name, const QString& caption, const QKeySequence& shortcut) {
        return core::makeAction(this, name, caption, shortcut);
    };
    copyAction =
        action(QStringLiteral("menucopy"), QStringLiteral("Copy(&C)"), QKeySequence(Qt::CTRL | Qt::Key_C));
    pasteAction =
        action(QStringLiteral("menupaste"), QStringLiteral("Paste(&P)"), QKeySequence(Qt::CTRL | Qt::Key_P));
    clearAction = action(QStringLiteral("menuclear"), QStringLiteral("Clear(&L)"),
                         QKeySequence(Qt::SHIFT | Qt::Key_Delete));
    optionsAction = action(QStringLiteral("menuoptions"), QStringLiteral("Options(&O)"),
                           QKeySequence(Qt::CTRL | Qt::Key_O));

    connect(copyAction, &QAction::triggered, this, &CalculatorWindow::copy);
    connect(pasteAction, &QAction::triggered, this, &CalculatorWindow::paste);
    connect(clearAction, &QAction::triggered, this, &CalculatorWindow::clearEntry);
    connect(optionsAction, &QAction::triggered, this, &CalculatorWindow::optionsRequested);
}

void CalculatorWindow::createMenus()
{
    editMenu = menuBar()->addMenu(QStringLiteral("Edit(&E)"));
    editMenu->setObjectName(QStringLiteral("menuedit"));
    editMenu->addAction(copyAction);
    editMenu->addAction(pasteAction);
    editSeparator = editMenu->addSeparator();
    editSeparator->setObjectName(QStringLiteral("menuline1"));
    editMenu->addAction(clearAction);

    toolsMenu = menuBar()->addMenu(QStringLiteral("Tools(&T)"));
    toolsMenu->setObjectName(QStringLiteral("menutools"));
    toolsMenu->addAction(optionsAction);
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
        clipboard->setText(engine_.copy());
}

void CalculatorWindow::paste()
{
    const QClipboard* clipboard = QGuiApplication::clipboard();
    engine_.paste(clipboard ? clipboard->text() : QString());
    refresh();
}

void CalculatorWindow::clearEntry()
{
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
    if (QPushButton* target = buttonForKey(event)) {
        target->click();
        event->accept();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

} // namespace calculator

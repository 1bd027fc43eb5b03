// frmFG: building the window, its controls and its menus.
#include "grapher/ui/grapherwindow.h"

#include "core/logic/colornumber.h"
#include "core/logic/twips.h"
#include "core/ui/accessibility.h"
#include "core/ui/captions.h"
#include "core/ui/clicklabel.h"
#include "core/ui/colors.h"
#include "core/ui/controlname.h"
#include "core/ui/fonts.h"
#include "core/ui/layout.h"
#include "core/ui/screenfit.h"
#include "core/ui/window.h"
#include "grapher/ui/artwork.h"
#include "grapher/ui/linedelegate.h"
#include "grapher/ui/planeview.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPixmap>

namespace grapher {

namespace {

// The client area and the places of the controls, in twips.
constexpr int clientWidth = 13500;
// The status line under the plane adds its height to the window, and the
// typed functions' row and list theirs.
constexpr int statusLineHeight = 300;
constexpr int functionRowsHeight = 1560;
// The height of the client area in twips: 6135 + 300 + 1560 = 7995.
constexpr int clientHeight = 6135 + statusLineHeight + functionRowsHeight;
constexpr int middleLeft = 6660; // the column of modes, boxes and commands
constexpr int middleWidth = 2340;
constexpr int buttonHeight = 420;

// Longest texts the coefficient, x and zoom boxes accept.
constexpr int coefficientLength = 7;
constexpr int xLength = 10;
constexpr int zoomLength = 5;

// The accessible name starts as the object name; callers overwrite it for the x and zoom boxes.
QLineEdit* makeBox(QWidget* parent, const QString& name, int maxLength, const QFont& font)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setMaxLength(maxLength);
    box->setFont(font);
    box->setDragEnabled(true); // text can be dragged out as well as dropped in
    box->setAccessibleName(name);
    return box;
}

} // namespace

// The build steps run in order: the actions must exist before the menus that hold them, and the
// controls must exist before the opening steps below touch them.
GrapherWindow::GrapherWindow(QWidget* parent) : QMainWindow(parent, core::fixedSingleBorder)
{
    setObjectName(QStringLiteral("frmFG"));
    connect(new core::CloseWatch(this), &core::CloseWatch::closed, this, &GrapherWindow::closed);
    // The window is deleted once it closes, so the `closed` signal is the last thing it sends.
    setAttribute(Qt::WA_DeleteOnClose);
    TORVANE_CAPTION(this, "windowTitle", QT_TR_NOOP("Torvane 函数计算器"));

    buildControls();
    createActions();
    createMenus();
    buildStatusLine();
    buildFunctionRow();
    createGraphMenu();
    createFunctionActions();
    // The menu bar sits above the central widget, so its height is added to the client height.
    setFixedSize(core::twips(clientWidth), core::twips(clientHeight) + menuBar()->sizeHint().height());

    // Opening: the family list at its first entry, no graph yet, the zoom
    // at 10, the plane with its axes, and the window's face.
    selectFamily(Family::linear);
    state_.plotted = false;
    // Setting the text runs zoomTextChanged; loadcoordinates then reads this text strictly into
    // the state's zoom.
    zoomBox->setText(QStringLiteral("10"));
    loadcoordinates();
    core::registerFonts({core::segoeSemiboldFile});

    coefficientBoxes[0]->setFocus();
    // The window is first centred, then moved or shrunk to fit the screen if it does not.
    core::centreOnScreen(this);
    core::fitOnScreen(this);
}

void GrapherWindow::buildControls()
{
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    // The size is fixed, so the background picture drawn once at this size always covers the
    // client area.
    client->setFixedSize(core::twips(clientWidth), core::twips(clientHeight));
    // Light grey under a pale blue surface that shades darker towards the bottom.
    // Only the window role: the boxes and the list keep their own white.
    QPalette palette = client->palette();
    palette.setColor(QPalette::Window, core::toColor(core::colours::lightGrey));
    // The brush carries both the colour and the gradient picture as its texture; the colour is
    // also set alone on the line above.
    palette.setBrush(QPalette::Window, QBrush(core::toColor(core::colours::lightGrey),
                                              QPixmap::fromImage(backgroundPicture(client->size()))));
    client->setPalette(palette);
    client->setAutoFillBackground(true);
    setCentralWidget(client);

    const QFont captionFont = core::font(core::segoeSemibold, 10);

    familyCaption = core::makeLabel(client, QStringLiteral("Label1"), QString(), 120, 105, 600, 330,
                                    {captionFont, core::colours::grey, std::nullopt});
    TORVANE_CAPTION(familyCaption, "text", QT_TR_NOOP("Type*"));

    familyList = new QComboBox(client);
    familyList->setObjectName(QStringLiteral("combotype"));
    familyList->setEditable(false);
    familyList->setFont(captionFont);
    familyCaption->setBuddy(familyList); // screen readers name the list by its caption
    // The list entries follow the catalogue's order; selectFamily sets the current index to
    // int(family), which relies on this order.
    for (const FamilyRow& row : catalogue())
        familyList->addItem(
            QCoreApplication::translate("grapher::Catalogue", row.listText.toUtf8().constData()));
    core::setBackground(familyList, core::colours::paleBlue);
    core::place(familyList, 720, 90, 2760, 360);
    // `activated` fires only on a user's choice and not on setCurrentIndex, so selectFamily's own
    // index change does not call it again.
    connect(familyList, &QComboBox::activated, this, [this](int index) {
        // An index with no family does nothing.
        if (const auto family = familyAt(index))
            selectFamily(*family);
    });

    // The title starts with the first catalogue row's formula until labelvready replaces it.
    titleLabel = core::makeLabel(
        client, QStringLiteral("labelv"), catalogue()[0].formula, 3600, 90, 5400, 360,
        {core::font(core::segoeSemibold, 12), std::nullopt, core::colours::paleBlue, Qt::AlignCenter});
    titleLabel->setWordWrap(true);

    planeView = new PlaneView(client);
    planeView->setObjectName(QStringLiteral("pic"));
    core::place(planeView, 120, 600, 6420, 5415);

    // These place their controls through centralWidget(), so they must run after setCentralWidget.
    buildModeRow();
    buildCoefficientColumn();
    buildCommandColumn();

    reportList = new QListWidget(client);
    reportList->setObjectName(QStringLiteral("lis"));
    TORVANE_CAPTION(reportList, "accessibleName", QT_TR_NOOP("Report"));
    reportList->setUniformItemSizes(true);
    reportList->setItemDelegate(new LineDelegate(reportList));
    reportList->setFont(core::font(core::segoeSemibold, 9));
    core::place(reportList, 9180, 90, 4200, 5925);
}

void GrapherWindow::buildModeRow()
{
    const QFont modeFont = core::font(core::segoeSemibold, 10);
    // Integer division: any twips left over from middleWidth stay empty at the right of the row.
    const int width = middleWidth / modeCount;
    for (int i = 0; i < modeCount; ++i) {
        const Mode mode = Mode(i);
        modeLabels[size_t(i)] = core::makeClickLabel(
            centralWidget(), core::indexedName("llabs", i), modeCaption(mode), middleLeft + i * width, 600,
            width, 375, {modeFont, std::nullopt, std::nullopt, Qt::AlignCenter});
        modeLabels[size_t(i)]->setAccessibleName(modeCaption(mode));
        // Within the group only one label is checked; selectMode keeps the checked state in step
        // with the state's mode.
        modeLabels[size_t(i)]->setCheckable(core::ClickLabel::Checkable::OneOfGroup);
        connect(modeLabels[size_t(i)], &core::ClickLabel::clicked, this, [this, mode] { selectMode(mode); });
    }
    // The mode labels form one group for the arrow keys.
    core::makeArrowGroup(QList<QWidget*>(modeLabels.cbegin(), modeLabels.cend()));
    selectMode(state_.mode); // f(x) shows its back colour
}

void GrapherWindow::buildCoefficientColumn()
{
    const QFont font = core::font(core::segoeSemibold, 10);
    for (int i = 0; i < coefficientCount; ++i) {
        // The rows are 420 twips apart from 1080, so box 3 sits at 2340.
        const int top = 1080 + i * 420;
        coefficientCaptions[size_t(i)] =
            core::makeLabel(centralWidget(), core::indexedName("lb", i), QString::number(i), middleLeft, top,
                            660, 360, {font, std::nullopt, std::nullopt, Qt::AlignRight | Qt::AlignVCenter});
        coefficientBoxes[size_t(i)] =
            makeBox(centralWidget(), core::indexedName("tx", i), coefficientLength, font);
        core::place(coefficientBoxes[size_t(i)], middleLeft + 720, top, middleWidth - 720, 360);
        // The window filters this box's keys so the menu shortcuts win over the box's own (see
        // eventFilter).
        coefficientBoxes[size_t(i)]->installEventFilter(this);
        // Every edit puts the family's template back in labelv.
        connect(coefficientBoxes[size_t(i)], &QLineEdit::textChanged, this, &GrapherWindow::labelvready);
        // Return in a coefficient box runs Print.
        connect(coefficientBoxes[size_t(i)], &QLineEdit::returnPressed, this, &GrapherWindow::print);
    }
    // Boxes 2 and 3 start hidden; selectFamily later shows exactly the boxes of the chosen family.
    coefficientBoxes[2]->hide();
    coefficientBoxes[3]->hide();
    nameCoefficientBoxes();
}

void GrapherWindow::buildCommandColumn()
{
    QWidget* client = centralWidget();
    // The ratio is read once here; retranslate reads it again when it redraws the pictures.
    const qreal ratio = devicePixelRatioF();
    const QSize buttonSize(core::twips(middleWidth), core::twips(buttonHeight));
    // The word is drawn on the button and is its accessible name; a new
    // language draws it again (retranslate).
    const auto button = [&](const char* name, const char* word, int top) {
        core::ClickLabel* label = core::makePictureButton(
            client, QString::fromLatin1(name), buttonPicture(tr(word), buttonSize, ratio), tr(word),
            middleLeft, top, middleWidth, buttonHeight);
        // The untranslated word is registered as the accessible name so that a language change
        // translates it; retranslate then draws the picture from that name.
        TORVANE_CAPTION(label, "accessibleName", word);
        return label;
    };
    // The buttons sit 480 twips apart, leaving a 60-twip gap between 420-twip buttons.
    printButton = button("prt", QT_TR_NOOP("Print"), 2820);
    rePrintButton = button("rprt", QT_TR_NOOP("RePrint"), 3300);
    clearButton = button("cleara", QT_TR_NOOP("Clear"), 3780);
    connect(printButton, &core::ClickLabel::clicked, this, &GrapherWindow::print);
    connect(rePrintButton, &core::ClickLabel::clicked, this, &GrapherWindow::rePrint);
    connect(clearButton, &core::ClickLabel::clicked, this, &GrapherWindow::clear);

    const QFont font = core::font(core::segoeSemibold, 10);
    xFrame = new QGroupBox(QStringLiteral(" x = "), client);
    xFrame->setObjectName(QStringLiteral("Frame1"));
    xFrame->setFont(font);
    core::place(xFrame, middleLeft, 4230, middleWidth, 720);
    xBox = makeBox(xFrame, QStringLiteral("setx"), xLength, font);
    core::place(xBox, 120, 285, middleWidth - 240, 360);
    xBox->installEventFilter(this);
    // The frame's title " x = " is trimmed to "x =" for screen readers.
    xBox->setAccessibleName(xFrame->title().trimmed());
    connect(xBox, &QLineEdit::returnPressed, this, &GrapherWindow::calculate);

    calculateButton = button("calc", QT_TR_NOOP("Calculate"), 5040);
    connect(calculateButton, &core::ClickLabel::clicked, this, &GrapherWindow::calculate);

    zoomCaption = core::makeLabel(client, QStringLiteral("Label2"), QString(), middleLeft, 5595, 780, 360,
                                  {font, std::nullopt, std::nullopt});
    TORVANE_CAPTION(zoomCaption, "text", QT_TR_NOOP("Zoom"));
    zoomBox = makeBox(client, QStringLiteral("setdata"), zoomLength, font);
    core::place(zoomBox, middleLeft + 840, 5595, middleWidth - 840, 360);
    zoomBox->installEventFilter(this);
    TORVANE_CAPTION(zoomBox, "accessibleName", QT_TR_NOOP("Zoom"));
    // Every edit passes through zoomTextChanged, which may rewrite the text.
    connect(zoomBox, &QLineEdit::textChanged, this, &GrapherWindow::zoomTextChanged);
}

void GrapherWindow::createActions()
{
    // The default text is replaced by the registered caption in the interface language.
    printAction = core::makeAction(this, QStringLiteral("print"), QStringLiteral("Print(&P)"),
                                   QKeySequence(Qt::CTRL | Qt::Key_P));
    TORVANE_CAPTION(printAction, "text", QT_TR_NOOP("Print(&P)"));
    rePrintAction = core::makeAction(this, QStringLiteral("reprint"), QStringLiteral("RePrint(&R)"),
                                     QKeySequence(Qt::CTRL | Qt::Key_R));
    TORVANE_CAPTION(rePrintAction, "text", QT_TR_NOOP("RePrint(&R)"));
    // Ctrl+A is also a box's select-all; eventFilter lets the action take it.
    calculateAction = core::makeAction(this, QStringLiteral("calculate"), QStringLiteral("Calculate(&A)"),
                                       QKeySequence(Qt::CTRL | Qt::Key_A));
    TORVANE_CAPTION(calculateAction, "text", QT_TR_NOOP("Calculate(&A)"));
    clearAction = core::makeAction(this, QStringLiteral("clear"), QStringLiteral("Clear(&L)"),
                                   QKeySequence(Qt::SHIFT | Qt::Key_Delete));
    TORVANE_CAPTION(clearAction, "text", QT_TR_NOOP("Clear(&L)"));
    aboutAction =
        core::makeAction(this, QStringLiteral("about"), QStringLiteral("About Torvane 函数计算器(&A)..."));
    TORVANE_CAPTION(aboutAction, "text", QT_TR_NOOP("About Torvane 函数计算器(&A)..."));

    connect(printAction, &QAction::triggered, this, &GrapherWindow::print);
    connect(rePrintAction, &QAction::triggered, this, &GrapherWindow::rePrint);
    connect(calculateAction, &QAction::triggered, this, &GrapherWindow::calculate);
    connect(clearAction, &QAction::triggered, this, &GrapherWindow::clear);
    connect(aboutAction, &QAction::triggered, this, &GrapherWindow::aboutRequested);
}

void GrapherWindow::createMenus()
{
    // The title is empty until the registered caption fills it in.
    QMenu* edit = menuBar()->addMenu(QString());
    TORVANE_CAPTION(edit, "title", QT_TR_NOOP("Edit(&E)"));
    edit->setObjectName(QStringLiteral("edit"));
    edit->addAction(printAction);
    edit->addAction(rePrintAction);
    edit->addAction(calculateAction);
    edit->addSeparator()->setObjectName(QStringLiteral("line_Edit_1"));
    edit->addAction(clearAction);

    helpMenu = menuBar()->addMenu(QString());
    TORVANE_CAPTION(helpMenu, "title", QT_TR_NOOP("Help(&H)"));
    helpMenu->setObjectName(QStringLiteral("help"));
    helpMenu->addAction(aboutAction);
}

void GrapherWindow::changeEvent(QEvent* event)
{
    // Translated before the base class handles the event.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QMainWindow::changeEvent(event);
}

void GrapherWindow::retranslate()
{
    // Captions only: the boxes' texts, the plane, the functions and the
    // report's lines (kept as written, shown anew) stay.
    core::retranslateCaptions(this);
    // Bounded by both counts, so a list and a catalogue of different lengths stay in range.
    for (int i = 0; i < familyList->count() && i < int(catalogue().size()); ++i)
        familyList->setItemText(
            i, QCoreApplication::translate("grapher::Catalogue",
                                           catalogue()[size_t(i)].listText.toUtf8().constData()));
    const qreal ratio = devicePixelRatioF();
    // retranslateCaptions has already set each button's accessible name in the new language, so
    // the picture is drawn with that word at the label's current size.
    for (core::ClickLabel* label : {printButton, rePrintButton, clearButton, calculateButton})
        label->setPixmap(buttonPicture(label->accessibleName(), label->size(), ratio));
    showTitle();
    showReportLines();
    describeCurves();
    // The trace line is rewritten only while a trace point exists.
    if (traceX_)
        showTrace();
}

// The menu shortcuts come before the boxes' own keys (Ctrl+A would select
// all, Shift+Del cut): a box is not offered a key that a menu item carries.
bool GrapherWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Delete in the list of typed functions removes the selected one.
    if (watched == curvesList && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete &&
        static_cast<QKeyEvent*>(event)->modifiers() == Qt::NoModifier) {
        // Returning true keeps the list from handling Delete itself.
        removeCurve();
        return true;
    }
    if (event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // The key and its modifiers as one sequence: Ctrl+A typed in setx equals calculateAction's
        // shortcut.
        const QKeySequence pressed(key->keyCombination());
        // Only these four actions carry shortcuts; About has none.
        for (const QAction* item : {printAction, rePrintAction, calculateAction, clearAction})
            if (item->shortcut() == pressed)
                return true; // left unaccepted, so the shortcut fires
    }
    return QMainWindow::eventFilter(watched, event);
}

} // namespace grapher

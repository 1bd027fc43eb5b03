/*
 * Builds the geometry calculator's main window: a fixed-size client area holding the geometry
 * panel, three menus and clickable launcher labels, with the tool menu items and launchers read
 * from the tool table. The constructor's order matters: menus come first because the panel is
 * handed the Edit and Tools actions, launchers next, then the panel, whose left-column labels
 * narrow together with the left launchers, then connections and tab order, which both need the
 * panel. Each tool's menu item and launcher open it through ToolWindows, whose opened and closed
 * signals recolour the left-column launchers. Item captions start as source text and retranslate()
 * sets every caption again whenever the language changes.
 */
#include "app/mainwindow.h"

#include "app/aboutscreen.h"
#include "app/tooltable.h"
#include "app/toolwindows.h"
#include "core/logic/colornumber.h"
#include "core/ui/accessibility.h"
#include "core/ui/clicklabel.h"
#include "core/ui/colors.h"
#include "core/ui/controlname.h"
#include "core/ui/fonts.h"
#include "core/ui/layout.h"
#include "core/ui/pictures.h"
#include "core/ui/screenfit.h"
#include "core/ui/translation.h"
#include "core/ui/window.h"
#include "geometry/ui/formulaviewer.h"
#include "geometry/ui/geometrypanel.h"
#include "geometry/ui/resultcard.h"
#include "options/ui/optionsdialog.h"

#include <QAction>
#include <QEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <algorithm>

namespace app {
namespace {

// A twip is 1/1440 inch, so the client area is 6.75 by about 4.09 inches before core::twips turns
// it into screen units.
constexpr int clientWidth = 9720;  // twips
constexpr int clientHeight = 5895; // twips

// A caption without its "(&X)" access key and any other "&".
QString withoutAccessKey(const QString& caption)
{
    // Walks the caption once: "(" followed by "&", one character that is not a line break, and ")"
    // is skipped whole, and any other "&" is dropped. For "Clear(&L)" the "(" is at index 5,
    // indexes 6 to 8 hold "&L)", i jumps to 8 and the loop ends with "Clear"; "Notepad(&N)..."
    // gives "Notepad...".
    QString named;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'(' && i + 3 < caption.size() && caption[i + 1] == u'&' &&
            caption[i + 2] != u'\n' && caption[i + 3] == u')')
            i += 3;
        else if (caption[i] != u'&')
            named += caption[i];
    }
    return named;
}

} // namespace

MainWindow::MainWindow(ToolWindows& tools, QWidget* parent)
    : QMainWindow(parent, core::fixedSingleBorder), tools_(tools), client_(new QWidget(this))
{
    setObjectName(QStringLiteral("frmmain"));
    setWindowTitle(tr("Torvane 几何计算器 Elvar"));
    setAttribute(Qt::WA_DeleteOnClose);
    core::installFontSubstitutes();
    tools_.setMainWindow(this);

    client_->setObjectName(QStringLiteral("client"));
    client_->setFixedSize(core::twips(clientWidth), core::twips(clientHeight));
    core::setBackground(client_, core::colours::lightFace);
    setCentralWidget(client_);

    createMenus();
    launcherGroups_ = createLaunchers();

    // createMenus and createLaunchers must both have run by here: ShellControls hands the panel
    // the Edit actions, Calculate, Focus and the focus launcher.
    const geometry::ShellControls shell{actions_.cut,   actions_.copy,      actions_.paste, actions_.remove,
                                        actions_.clear, actions_.calculate, actions_.focus, callfocus};
    panel_ = std::make_unique<geometry::GeometryPanel>(client_, shell);
    // Captions show whole: each column or row of labels in one face, narrowed
    // as little as it needs; the left column's launchers with the panel's.
    for (const auto& [group, launchers] : launcherGroups_) {
        // The launchers were created before the panel, so the frames the panel adds to client_
        // later would otherwise stack above them and hide them.
        core::narrowToFit(group == LauncherGroup::LeftColumn ? panel_->leftColumn() << launchers : launchers);
        // Launchers stay above the panel's frames.
        for (QWidget* launcher : launchers)
            launcher->raise();
    }
    createConnections();
    setKeyboardOrder();

    // adjustSize lays the menu bar out over the fixed client, and the resulting size hint becomes
    // the window's fixed size, so it cannot be resized; centring runs before fitOnScreen so the
    // fit starts from the centred place.
    adjustSize();
    setFixedSize(sizeHint());
    core::centreOnScreen(this);
    core::fitOnScreen(this);
    // Made while another language is chosen: its captions in that language.
    if (!core::interfaceLanguage().isEmpty())
        retranslate();
}

MainWindow::~MainWindow() = default;

void MainWindow::changeEvent(QEvent* event)
{
    // Qt sends LanguageChange to top-level widgets when a translator is installed or removed; the
    // captions are reset before the base class sees the event.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QMainWindow::changeEvent(event);
}

void MainWindow::retranslate()
{
    setWindowTitle(tr("Torvane 几何计算器 Elvar"));
    editMenu_->setTitle(tr("Edit(&E)"));
    toolsMenu_->setTitle(tr("Tools(&T)"));
    helpMenu_->setTitle(tr("Help(&H)"));
    // Cut, Copy, Paste and Delete name the slot they act on: the panel sets them.
    actions_.clear->setText(tr("Clear(&L)"));
    actions_.calculate->setText(tr("Calculate(&A)"));
    actions_.focus->setText(tr("Focus(&F)..."));
    actions_.working->setText(tr("Show working"));
    actions_.options->setText(tr("Options(&O)..."));
    actions_.formulafor->setText(tr("Formula(&F)..."));
    actions_.about->setText(tr("About Torvane 几何计算器(&A)..."));
    // The accessible name is the caption with whitespace runs collapsed and the access key
    // removed: "     Function     Grapher" is read as "Function Grapher".
    const auto setLauncher = [](core::ClickLabel* label, const QString& caption) {
        label->setText(caption);
        label->setAccessibleName(withoutAccessKey(caption.simplified()));
    };
    // Table captions are stored as source text marked with QT_TRANSLATE_NOOP, so they are looked
    // up in the app::ToolTable context here rather than through tr().
    for (const ToolRow& row : toolTable()) {
        toolAction(row.tool)->setText(core::translated("app::ToolTable", row.caption));
        if (core::ClickLabel* launcher = toolLauncher(row.tool))
            setLauncher(launcher, core::translated("app::ToolTable", row.launcher->caption));
    }
    setLauncher(callfocus, tr("Focus(&F)"));
    setLauncher(callformula, tr("Formula"));
    setLauncher(callworking, tr("Working"));
    // Must follow setLauncher, which has just set the spoken name to the shorter caption
    // "Working".
    callworking->setAccessibleName(tr("Show working"));
    panel_->retranslate();
    // Captions change length with the language, so each group is narrowed again after the panel
    // has set its own captions.
    for (const auto& [group, launchers] : launcherGroups_)
        core::narrowToFit(group == LauncherGroup::LeftColumn ? panel_->leftColumn() << launchers : launchers);
}

void MainWindow::addSeparator(QMenu* menu, const QString& name)
{
    menu->addSeparator()->setObjectName(name);
}

// Each menu item's action is created where its menu lists it, once, and the
// launchers and the geometry panel reuse it.
void MainWindow::createMenus()
{
    QMenu* edit = editMenu_ = menuBar()->addMenu(tr("Edit(&E)"));
    edit->setObjectName(QStringLiteral("edit"));
    actions_.cut = core::addMenuItem(edit, this, QStringLiteral("cut"), QStringLiteral("Cut(&T)"));
    actions_.copy = core::addMenuItem(edit, this, QStringLiteral("copy"), QStringLiteral("Copy(&C)"));
    actions_.paste = core::addMenuItem(edit, this, QStringLiteral("paste"), QStringLiteral("Paste(&P)"));
    actions_.remove = core::addMenuItem(edit, this, QStringLiteral("delete"), QStringLiteral("Delete(&D)"));
    addSeparator(edit, QStringLiteral("line1n"));
    actions_.clear = core::addMenuItem(edit, this, QStringLiteral("clear"), QStringLiteral("Clear(&L)"),
                                       QKeySequence(Qt::SHIFT | Qt::Key_Delete));
    addSeparator(edit, QStringLiteral("line2n"));
    actions_.calculate =
        core::addMenuItem(edit, this, QStringLiteral("calculate"), QStringLiteral("Calculate(&A)"),
                          QKeySequence(Qt::CTRL | Qt::Key_A));

    QMenu* tools = toolsMenu_ = menuBar()->addMenu(tr("Tools(&T)"));
    tools->setObjectName(QStringLiteral("tools"));
    // Tool items appear in table order, and a row with a separator name gets a named separator
    // before its item, as Regular Polygon does with "line3n". Every row gets a toolActions_ entry,
    // so toolAction() finds any Tool the table lists.
    for (const ToolRow& row : toolTable()) {
        if (!row.separatorBefore.isEmpty())
            addSeparator(tools, row.separatorBefore);
        toolActions_[row.tool] = core::addMenuItem(tools, this, row.item, row.caption, row.shortcut);
    }
    addSeparator(tools, QStringLiteral("line4n"));
    actions_.focus = core::addMenuItem(tools, this, QStringLiteral("focus"), QStringLiteral("Focus(&F)..."),
                                       QKeySequence(Qt::CTRL | Qt::Key_F));
    // Focus starts disabled, like the greyed focus launcher made in createLaunchers; both are
    // handed to the panel through ShellControls.
    actions_.focus->setEnabled(false);
    // A shortcut no other window of the suite uses.
    actions_.working =
        core::addMenuItem(tools, this, QStringLiteral("working"), QStringLiteral("Show working"),
                          QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_W));
    addSeparator(tools, QStringLiteral("line5n"));
    actions_.options =
        core::addMenuItem(tools, this, QStringLiteral("options"), QStringLiteral("Options(&O)..."),
                          QKeySequence(Qt::CTRL | Qt::Key_O));

    QMenu* help = helpMenu_ = menuBar()->addMenu(tr("Help(&H)"));
    help->setObjectName(QStringLiteral("helps"));
    actions_.formulafor = core::addMenuItem(help, this, QStringLiteral("formulafor"),
                                            QStringLiteral("Formula(&F)..."), QKeySequence(Qt::Key_F1));
    addSeparator(help, QStringLiteral("line6n"));
    actions_.about = core::addMenuItem(help, this, QStringLiteral("about"),
                                       QStringLiteral("About Torvane 几何计算器(&A)..."));
}

std::map<LauncherGroup, QList<QWidget*>> MainWindow::createLaunchers()
{
    std::map<LauncherGroup, QList<QWidget*>> groups;
    // Builds one launcher label from a place, appends it to its group's list and returns it; only
    // groups other than the left column are set to plain text with the access key shown.
    const auto make = [this, &groups](const LauncherPlace& place) {
        const QString caption = core::translated("app::ToolTable", place.caption);
        auto* label = new core::ClickLabel(caption, client_);
        label->setObjectName(place.name);
        label->setAccessibleName(withoutAccessKey(caption.simplified()));
        label->setAlignment(Qt::AlignCenter);
        label->setWordWrap(true);
        label->setFont(core::font(core::segoeSemibold, place.pointSize, true));
        label->setCursor(Qt::PointingHandCursor);
        core::setBackground(label, core::colours::launcherGreen);
        core::setForeground(label, core::colours::buttonText);
        // core::place sets the geometry here, before the markers below read label->y().
        core::place(label, place.left, place.top, place.width, place.height);
        if (place.group == LauncherGroup::LeftColumn) {
            label->setSpaceRunsAsLines(true);
        } else {
            label->setTextFormat(Qt::PlainText);
            label->setShowMnemonic(true);
        }
        groups[place.group] << label;
        return label;
    };
    // Rows without a launcher get none; each left-column launcher also gets a hidden blue marker
    // line that highlightToolLauncher shows while its tool's window is open.
    for (const ToolRow& row : toolTable()) {
        if (!row.launcher)
            continue;
        core::ClickLabel* label = make(*row.launcher);
        toolLaunchers_[row.tool] = label;
        if (row.launcher->group != LauncherGroup::LeftColumn)
            continue;
        auto* marker = new QFrame(client_);
        // Markers are numbered in the order made: with the table as shown, Regular Polygon's gets
        // index 0 and Function Grapher's index 1.
        marker->setObjectName(core::indexedName(QStringLiteral("lle"), int(toolMarkers_.size())));
        core::setBackground(marker, core::colours::blue);
        // The marker sits 1155 twips from the left, just right of left-column launchers that start
        // at 60 and are 1035 wide (ending at 1095), two pixels below the label's top, two pixels
        // wide and 360 twips tall.
        marker->setGeometry(core::twips(1155), label->y() + 2, 2, core::twips(360));
        marker->hide();
        toolMarkers_[row.tool] = marker;
    }
    // The launchers of the main window's own commands.
    callfocus = make({QStringLiteral("callfocus"), tr("Focus(&F)"), 5445, 2220, 840, 330, 8.25,
                      LauncherGroup::UnderPanel});
    core::setForeground(callfocus, core::colours::grey);
    callfocus->setShownDisabled(true);
    callformula = make(
        {QStringLiteral("callformula"), tr("Formula"), 5400, 5595, 2070, 270, 9, LauncherGroup::Results});
    // Beside Formula: the working of the last calculation.
    callworking = make(
        {QStringLiteral("callworking"), tr("Working"), 7530, 5595, 2070, 270, 9, LauncherGroup::Results});
    callworking->setAccessibleName(tr("Show working"));
    return groups;
}

// Tab follows the reading order: the left column top to bottom, the input
// panel with the launchers under it (in the order of their rows, the focus
// launcher among them), then the right half.
void MainWindow::setKeyboardOrder()
{
    QList<QWidget*> left;
    for (QWidget* widget : panel_->leftColumn())
        if (qobject_cast<core::ClickLabel*>(widget))
            left << widget;
    // Keyed by position, so the std::map yields the launchers after the input widgets in ascending
    // order: Notepad at 0, Calculator at 1 and Palette at 3, with the focus launcher wherever
    // focusLauncherPosition sorts. A position used twice keeps only the launcher written last.
    std::map<int, QWidget*> afterInput = {{focusLauncherPosition, callfocus}};
    for (const ToolRow& row : toolTable()) {
        QWidget* launcher = toolLauncher(row.tool);
        if (!launcher)
            continue;
        if (row.keyboard.run == KeyboardRun::LeftColumn)
            left << launcher;
        else
            afterInput[row.keyboard.position] = launcher;
    }
    // The stable sort by top edge interleaves tool launchers with the panel's labels; at equal
    // heights the panel's labels stay first because they were appended first.
    std::stable_sort(left.begin(), left.end(),
                     [](const QWidget* a, const QWidget* b) { return a->y() < b->y(); });
    QList<QWidget*> order = left + panel_->inputOrder();
    for (const auto& [position, launcher] : afterInput)
        order << launcher;
    core::setTabOrder(order + panel_->resultOrder() + QList<QWidget*>{callformula, callworking});
}

void MainWindow::createConnections()
{
    for (const ToolRow& row : toolTable()) {
        const auto open = [this, tool = row.tool] { tools_.open(tool); };
        connect(toolAction(row.tool), &QAction::triggered, this, open);
        if (core::ClickLabel* launcher = toolLauncher(row.tool))
            connect(launcher, &core::ClickLabel::clicked, this, open);
    }
    // Opening or closing any tool calls highlightToolLauncher, which ignores tools without a
    // marker.
    connect(&tools_, &ToolWindows::opened, this, [this](Tool tool) { highlightToolLauncher(tool, true); });
    connect(&tools_, &ToolWindows::closed, this, [this](Tool tool) { highlightToolLauncher(tool, false); });
    connect(callfocus, &core::ClickLabel::clicked, this, &MainWindow::showFocus);
    connect(actions_.focus, &QAction::triggered, this, &MainWindow::showFocus);
    connect(callformula, &core::ClickLabel::clicked, this, &MainWindow::showFormulas);
    connect(actions_.formulafor, &QAction::triggered, this, &MainWindow::showFormulas);
    connect(actions_.about, &QAction::triggered, this, &MainWindow::showAbout);
    connect(callworking, &core::ClickLabel::clicked, panel_.get(), &geometry::GeometryPanel::showWorking);
    connect(actions_.working, &QAction::triggered, panel_.get(), &geometry::GeometryPanel::showWorking);
    connect(actions_.options, &QAction::triggered, this, &MainWindow::optionss);
}

void MainWindow::load()
{
    loadBackground();
    panel_->load();
    core::registerFonts({core::verdanaFile, core::segoeBoldFile});
}

void MainWindow::loadBackground()
{
    if (const auto picture = core::loadDataPicture(QStringLiteral("\\Data\\Image\\LoadPicture.jpg"),
                                                   client_->devicePixelRatioF()))
        setBackgroundPicture(*picture);
}

void MainWindow::setBackgroundPicture(const QImage& picture)
{
    // The picture becomes the Window brush of the client's palette, and a pixmap brush tiles from
    // the widget's top-left.
    QPalette palette = client_->palette();
    // An opaque picture is kept at three bytes a pixel, not converted to the
    // screen's four (a quarter of a megabyte less for the background, which
    // is drawn only when the window repaints).
    const QPixmap pixmap =
        picture.hasAlphaChannel()
            ? QPixmap::fromImage(picture)
            : QPixmap::fromImage(picture.convertToFormat(QImage::Format_RGB888), Qt::NoFormatConversion);
    palette.setBrush(QPalette::Window, QBrush(pixmap));
    client_->setPalette(palette);
}

void MainWindow::setSlotAlignment(options::SlotAlignment alignment)
{
    // All three choices centre the text vertically and differ only horizontally; a value outside
    // the three cases leaves the panel as it is.
    switch (alignment) {
    case options::SlotAlignment::Left:
        panel_->setSlotAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        break;
    case options::SlotAlignment::Right:
        panel_->setSlotAlignment(Qt::AlignRight | Qt::AlignVCenter);
        break;
    case options::SlotAlignment::Middle:
        panel_->setSlotAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        break;
    }
}

void MainWindow::optionss()
{
    tools_.openOptions(options::Tab::MainMenu);
}

core::ClickLabel* MainWindow::toolLauncher(Tool tool) const
{
    const auto found = toolLaunchers_.find(tool);
    return found == toolLaunchers_.end() ? nullptr : found->second;
}

void MainWindow::highlightToolLauncher(Tool tool, bool open)
{
    const auto marker = toolMarkers_.find(tool);
    // Only left-column launchers have markers, so opening any other tool changes no colour.
    if (marker == toolMarkers_.end())
        return;
    core::setForeground(toolLauncher(tool), open ? core::colours::highlight : core::colours::buttonText);
    marker->second->setVisible(open);
}

void MainWindow::showFocus()
{
    // With no result shown the Focus command does nothing, from the launcher and the menu item
    // alike.
    if (!panel_->anyResultShown())
        return;
    // Each call makes a new card from the panel's current input, freed by WA_DeleteOnClose when it
    // closes.
    auto* card = new geometry::ResultCard(panel_->cardInput(), this);
    card->setAttribute(Qt::WA_DeleteOnClose);
    card->open();
}

void MainWindow::showFormulas()
{
    auto* viewer = new geometry::FormulaViewer(this);
    viewer->setAttribute(Qt::WA_DeleteOnClose);
    viewer->open();
}

void MainWindow::showAbout()
{
    auto* screen = new AboutScreen(AboutKind::Geometry, this);
    screen->open();
}

} // namespace app

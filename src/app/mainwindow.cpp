#include "app/mainwindow.h"

#include "app/aboutscreen.h"
#include "app/tooltable.h"
#include "app/toolwindows.h"
#include "core/logic/colornumber.h"
#include "core/ui/accessibility.h"
#include "core/ui/clicklabel.h"
#include "core/ui/colors.h"
#include "core/ui/fonts.h"
#include "core/ui/layout.h"
#include "core/ui/pictures.h"
#include "core/ui/window.h"
#include "geometry/ui/formulaviewer.h"
#include "geometry/ui/geometrypanel.h"
#include "geometry/ui/resultcard.h"
#include "options/ui/optionsdialog.h"

#include <QAction>
#include <QFrame>
#include <QGuiApplication>
#include <QMenuBar>
#include <QPointer>
#include <QRegularExpression>
#include <QScreen>
#include <algorithm>

namespace app {
namespace {

constexpr int clientWidth = 9720;  // twips
constexpr int clientHeight = 5895; // twips

} // namespace

MainWindow::MainWindow(ToolWindows& tools, QWidget* parent)
    : QMainWindow(parent, core::fixedSingleBorder), tools_(tools), client_(new QWidget(this))
{
    setObjectName(QStringLiteral("frmmain"));
    setWindowTitle(QStringLiteral("Torvane 几何计算器 Elvar"));
    setAttribute(Qt::WA_DeleteOnClose);
    core::installFontSubstitutes();
    tools_.setMainWindow(this);

    client_->setObjectName(QStringLiteral("client"));
    client_->setFixedSize(core::twips(clientWidth), core::twips(clientHeight));
    core::setBackground(client_, core::colours::lightFace);
    setCentralWidget(client_);

    createMenus();
    createLaunchers();

    const geometry::ShellControls shell{actions_.cut,    actions_.copy,       actions_.paste,
                                        actions_.remove, actions_.clear,      actions_.calculate,
                                        actions_.focus,  launchers_.callfocus};
    panel_ = std::make_unique<geometry::GeometryPanel>(client_, shell);
    // Captions show whole: each column or row of labels in one face, narrowed
    // as little as it needs.
    core::narrowToFit(panel_->leftColumn() << launchers_.SGregularpolygon << launchers_.SGfunctiongraph);
    core::narrowToFit({launchers_.callfocus, launchers_.callpalette});
    core::narrowToFit({launchers_.calltextboard, launchers_.callcalculator});
    core::narrowToFit({launchers_.callformula});

    // Launchers stay above the panel's frames.
    for (const LauncherRow& row : launcherTable())
        (launchers_.*row.launcher)->raise();
    createConnections();
    setKeyboardOrder();

    adjustSize();
    setFixedSize(sizeHint());
    core::centreOnScreen(this);
}

MainWindow::~MainWindow() = default;

QAction* MainWindow::addAction(QMenu* menu, const QString& name, const QString& caption,
                               const QKeySequence& shortcut)
{
    QAction* item = core::makeAction(this, name, caption, shortcut);
    menu->addAction(item);
    return item;
}

void MainWindow::addSeparator(QMenu* menu, const QString& name)
{
    menu->addSeparator()->setObjectName(name);
}

// Each menu item's action is created where its menu lists it, once, and the
// launchers and the geometry panel reuse it.
void MainWindow::createMenus()
{
    QMenu* edit = menuBar()->addMenu(QStringLiteral("Edit(&E)"));
    edit->setObjectName(QStringLiteral("edit"));
    actions_.cut = addAction(edit, QStringLiteral("cut"), QStringLiteral("Cut(&T)"));
    actions_.copy = addAction(edit, QStringLiteral("copy"), QStringLiteral("Copy(&C)"));
    actions_.paste = addAction(edit, QStringLiteral("paste"), QStringLiteral("Paste(&P)"));
    actions_.remove = addAction(edit, QStringLiteral("delete"), QStringLiteral("Delete(&D)"));
    addSeparator(edit, QStringLiteral("line1n"));
    actions_.clear = addAction(edit, QStringLiteral("clear"), QStringLiteral("Clear(&L)"),
                               QKeySequence(Qt::SHIFT | Qt::Key_Delete));
    addSeparator(edit, QStringLiteral("line2n"));
    actions_.calculate = addAction(edit, QStringLiteral("calculate"), QStringLiteral("Calculate(&A)"),
                                   QKeySequence(Qt::CTRL | Qt::Key_A));

    QMenu* tools = menuBar()->addMenu(QStringLiteral("Tools(&T)"));
    tools->setObjectName(QStringLiteral("tools"));
    actions_.textboard = addAction(tools, QStringLiteral("textboard"), QStringLiteral("Notepad(&N)..."),
                                   QKeySequence(Qt::CTRL | Qt::Key_N));
    actions_.calculator = addAction(tools, QStringLiteral("calculator"), QStringLiteral("Calculator(&L)..."),
                                    QKeySequence(Qt::CTRL | Qt::Key_L));
    actions_.palette = addAction(tools, QStringLiteral("palette"), QStringLiteral("Palette(&E)..."),
                                 QKeySequence(Qt::CTRL | Qt::Key_E));
    addSeparator(tools, QStringLiteral("line3n"));
    actions_.rpc =
        addAction(tools, QStringLiteral("rpc"), QStringLiteral("Regular Polygon Calculator(&R)..."),
                  QKeySequence(Qt::CTRL | Qt::Key_R));
    actions_.fgc = addAction(tools, QStringLiteral("fgc"), QStringLiteral("Function Grapher(&G)..."),
                             QKeySequence(Qt::CTRL | Qt::Key_G));
    addSeparator(tools, QStringLiteral("line4n"));
    actions_.focus = addAction(tools, QStringLiteral("focus"), QStringLiteral("Focus(&F)..."),
                               QKeySequence(Qt::CTRL | Qt::Key_F));
    actions_.focus->setEnabled(false);
    addSeparator(tools, QStringLiteral("line5n"));
    actions_.options = addAction(tools, QStringLiteral("options"), QStringLiteral("Options(&O)..."),
                                 QKeySequence(Qt::CTRL | Qt::Key_O));

    QMenu* help = menuBar()->addMenu(QStringLiteral("Help(&H)"));
    help->setObjectName(QStringLiteral("helps"));
    actions_.formulafor = addAction(help, QStringLiteral("formulafor"), QStringLiteral("Formula(&F)..."),
                                    QKeySequence(Qt::Key_F1));
    addSeparator(help, QStringLiteral("line6n"));
    actions_.about =
        addAction(help, QStringLiteral("about"), QStringLiteral("About Torvane 几何计算器(&A)..."));
}

void MainWindow::createLaunchers()
{
    for (const LauncherRow& row : launcherTable()) {
        auto* label = new core::ClickLabel(row.caption, client_);
        label->setObjectName(row.name);
        // Named by the caption without its "(&X)" access key.
        static const QRegularExpression accessKey(QStringLiteral("\\(&.\\)|&"));
        label->setAccessibleName(row.caption.simplified().remove(accessKey));
        label->setAlignment(Qt::AlignCenter);
        label->setWordWrap(true);
        label->setFont(core::font(core::segoeSemibold, row.pointSize, true));
        label->setCursor(Qt::PointingHandCursor);
        core::setBackground(label, core::colours::launcherGreen);
        core::setForeground(label, core::colours::buttonText);
        core::place(label, row.left, row.top, row.width, row.height);
        launchers_.*row.launcher = label;
    }
    // The two tool launchers of the left column show their padded captions
    // as lines and have a marker line beside them while their tool is open.
    for (core::ClickLabel* label : {launchers_.SGregularpolygon, launchers_.SGfunctiongraph})
        label->setSpaceRunsAsLines(true);
    for (const ToolRow& row : toolTable()) {
        if (row.marker < 0)
            continue;
        const QWidget* label = launchers_.*row.launcher;
        auto* marker = new QFrame(client_);
        marker->setObjectName(QStringLiteral("lle(%1)").arg(row.marker));
        core::setBackground(marker, core::colours::blue);
        marker->setGeometry(core::twips(1155), label->y() + 2, 2, core::twips(360));
        marker->hide();
        toolMarkers_[row.marker] = marker;
    }
    core::setForeground(launchers_.callfocus, core::colours::grey);
    launchers_.callfocus->setShownDisabled(true);
    for (core::ClickLabel* label : {launchers_.callfocus, launchers_.callpalette, launchers_.callformula,
                                    launchers_.calltextboard, launchers_.callcalculator}) {
        label->setTextFormat(Qt::PlainText);
        label->setShowMnemonic(true);
    }
}

// Tab follows the reading order: the left column top to bottom, the input
// panel with the launchers under it, then the right half.
void MainWindow::setKeyboardOrder()
{
    QList<QWidget*> left;
    for (QWidget* widget : panel_->leftColumn())
        if (qobject_cast<core::ClickLabel*>(widget))
            left << widget;
    left << launchers_.SGregularpolygon << launchers_.SGfunctiongraph;
    std::stable_sort(left.begin(), left.end(),
                     [](const QWidget* a, const QWidget* b) { return a->y() < b->y(); });
    core::setTabOrder(left + panel_->inputOrder() +
                      QList<QWidget*>{launchers_.calltextboard, launchers_.callcalculator,
                                      launchers_.callfocus, launchers_.callpalette} +
                      panel_->resultOrder() + QList<QWidget*>{launchers_.callformula});
}

void MainWindow::createConnections()
{
    for (const ToolRow& row : toolTable()) {
        const auto open = [this, &row] { tools_.open(row, this); };
        connect(actions_.*row.action, &QAction::triggered, this, open);
        if (row.launcher)
            connect(launchers_.*row.launcher, &core::ClickLabel::clicked, this, open);
    }
    connect(launchers_.callfocus, &core::ClickLabel::clicked, this, &MainWindow::showFocus);
    connect(actions_.focus, &QAction::triggered, this, &MainWindow::showFocus);
    connect(launchers_.callformula, &core::ClickLabel::clicked, this, &MainWindow::showFormulas);
    connect(actions_.formulafor, &QAction::triggered, this, &MainWindow::showFormulas);
    connect(actions_.about, &QAction::triggered, this, &MainWindow::showAbout);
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
    QPalette palette = client_->palette();
    palette.setBrush(QPalette::Window, QBrush(QPixmap::fromImage(picture)));
    client_->setPalette(palette);
}

void MainWindow::setSlotAlignment(options::SlotAlignment alignment)
{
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

void MainWindow::highlightToolLauncher(core::ClickLabel* launcher, int marker, bool open)
{
    if (launcher)
        core::setForeground(launcher, open ? core::colours::highlight : core::colours::buttonText);
    if (marker >= 0 && marker < int(std::size(toolMarkers_)))
        toolMarkers_[marker]->setVisible(open);
}

void MainWindow::showFocus()
{
    if (!panel_->anyResultShown())
        return;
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

#include "app/mainwindow.h"

#include "app/aboutscreen.h"
#include "app/toolwindows.h"
#include "core/logic/colornumber.h"
#include "core/ui/clicklabel.h"
#include "core/ui/colors.h"
#include "core/ui/fonts.h"
#include "core/ui/layout.h"
#include "core/ui/pictures.h"
#include "geometry/ui/formulaviewer.h"
#include "geometry/ui/geometrypanel.h"
#include "geometry/ui/polygonwindow.h"
#include "geometry/ui/resultcard.h"

#include <QAction>
#include <QFrame>
#include <QGuiApplication>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>

namespace app {
namespace {

constexpr int clientWidth = 9720;  // twips
constexpr int clientHeight = 5895; // twips

} // namespace

MainWindow::MainWindow(ToolWindows& tools, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      tools_(tools), client_(new QWidget(this))
{
    setObjectName(QStringLiteral("frmmain"));
    setWindowTitle(QStringLiteral("Torvane 几何计算器 Elvar"));
    setAttribute(Qt::WA_DeleteOnClose);
    core::installFontSubstitutes();

    client_->setObjectName(QStringLiteral("client"));
    client_->setFixedSize(core::twips(clientWidth), core::twips(clientHeight));
    core::setBackground(client_, core::colours::lightFace);
    setCentralWidget(client_);

    createMenus();
    createLaunchers();

    geometry::ShellControls shell;
    shell.cut = action(QStringLiteral("cut"));
    shell.copy = action(QStringLiteral("copy"));
    shell.paste = action(QStringLiteral("paste"));
    shell.remove = action(QStringLiteral("delete"));
    shell.clear = action(QStringLiteral("clear"));
    shell.calculate = action(QStringLiteral("calculate"));
    shell.focus = action(QStringLiteral("focus"));
    shell.callfocus = launchers_.value(QStringLiteral("callfocus"));
    panel_ = std::make_unique<geometry::GeometryPanel>(client_, shell);

    // Launchers stay above the panel's frames.
    for (core::ClickLabel* label : std::as_const(launchers_))
        label->raise();
    createConnections();

    adjustSize();
    setFixedSize(sizeHint());
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect area(QPoint(0, 0), frameGeometry().size());
        area.moveCenter(screen->availableGeometry().center());
        move(area.topLeft());
    }
}

MainWindow::~MainWindow() = default;

QAction* MainWindow::addAction(QMenu* menu, const QString& name, const QString& caption, const QKeySequence& shortcut)
{
    auto* item = new QAction(caption, this);
    item->setObjectName(name);
    item->setShortcut(shortcut);
    item->setShortcutContext(Qt::WindowShortcut);
    menu->addAction(item);
    actions_.insert(name, item);
    return item;
}

void MainWindow::addSeparator(QMenu* menu, const QString& name)
{
    QAction* separator = menu->addSeparator();
    separator->setObjectName(name);
    actions_.insert(name, separator);
}

// Each menu item's action is created where its menu lists it, once, and the
// launchers and the geometry panel reuse it.
void MainWindow::createMenus()
{
    QMenu* edit = menuBar()->addMenu(QStringLiteral("Edit(&E)"));
    edit->setObjectName(QStringLiteral("edit"));
    addAction(edit, QStringLiteral("cut"), QStringLiteral("Cut(&T)"));
    addAction(edit, QStringLiteral("copy"), QStringLiteral("Copy(&C)"));
    addAction(edit, QStringLiteral("paste"), QStringLiteral("Paste(&P)"));
    addAction(edit, QStringLiteral("delete"), QStringLiteral("Delete(&D)"));
    addSeparator(edit, QStringLiteral("line1n"));
    addAction(edit, QStringLiteral("clear"), QStringLiteral("Clear(&L)"), QKeySequence(Qt::SHIFT | Qt::Key_Delete));
    addSeparator(edit, QStringLiteral("line2n"));
    addAction(edit, QStringLiteral("calculate"), QStringLiteral("Calculate(&A)"), QKeySequence(Qt::CTRL | Qt::Key_A));

    QMenu* tools = menuBar()->addMenu(QStringLiteral("Tools(&T)"));
    tools->setObjectName(QStringLiteral("tools"));
    addAction(tools, QStringLiteral("textboard"), QStringLiteral("Notepad(&N)..."), QKeySequence(Qt::CTRL | Qt::Key_N));
    addAction(tools, QStringLiteral("calculator"), QStringLiteral("Calculator(&L)..."), QKeySequence(Qt::CTRL | Qt::Key_L));
    addAction(tools, QStringLiteral("palette"), QStringLiteral("Palette(&E)..."), QKeySequence(Qt::CTRL | Qt::Key_E));
    addSeparator(tools, QStringLiteral("line3n"));
    addAction(tools, QStringLiteral("rpc"), QStringLiteral("Regular Polygon Calculator(&R)..."),
              QKeySequence(Qt::CTRL | Qt::Key_R));
    addAction(tools, QStringLiteral("fgc"), QStringLiteral("Function Grapher(&G)..."), QKeySequence(Qt::CTRL | Qt::Key_G));
    addSeparator(tools, QStringLiteral("line4n"));
    addAction(tools, QStringLiteral("focus"), QStringLiteral("Focus(&F)..."), QKeySequence(Qt::CTRL | Qt::Key_F))
        ->setEnabled(false);
    addSeparator(tools, QStringLiteral("line5n"));
    addAction(tools, QStringLiteral("options"), QStringLiteral("Options(&O)..."), QKeySequence(Qt::CTRL | Qt::Key_O));

    QMenu* help = menuBar()->addMenu(QStringLiteral("Help(&H)"));
    help->setObjectName(QStringLiteral("helps"));
    addAction(help, QStringLiteral("formulafor"), QStringLiteral("Formula(&F)..."), QKeySequence(Qt::Key_F1));
    addSeparator(help, QStringLiteral("line6n"));
    addAction(help, QStringLiteral("about"), QStringLiteral("About Torvane 几何计算器(&A)..."));
}

core::ClickLabel* MainWindow::launcher(const QString& name, const QString& caption, int left, int top, int width,
                                       int height, qint32 background)
{
    auto* label = new core::ClickLabel(caption, client_);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    label->setFont(core::font(core::segoeSemibold, 9, true));
    label->setCursor(Qt::PointingHandCursor);
    core::setBackground(label, background);
    core::setForeground(label, core::colours::buttonText);
    core::place(label, left, top, width, height);
    launchers_.insert(name, label);
    return label;
}

void MainWindow::createLaunchers()
{
    namespace column = geometry::leftColumn;
    const QString toolNames[2] = {QStringLiteral("SGregularpolygon"), QStringLiteral("SGfunctiongraph")};
    const QString toolCaptions[2] = {QStringLiteral("       Regular                Polygon"),
                                     QStringLiteral("     Function     Grapher")};
    for (int i = 0; i < 2; ++i) {
        toolLaunchers_[i] = launcher(toolNames[i], toolCaptions[i], column::launcherLeft, column::toolTops[i],
                                     column::launcherWidth, column::toolHeight, core::colours::launcherGreen);
        toolLaunchers_[i]->setSpaceRunsAsLines(true);
        toolLaunchers_[i]->setFont(core::font(core::segoeSemibold, 7.5, true));
        auto* marker = new QFrame(client_);
        marker->setObjectName(QStringLiteral("lle(%1)").arg(i));
        core::setBackground(marker, core::colours::blue);
        marker->setGeometry(core::twips(column::markerLeft), core::twips(column::toolTops[i]) + 2, 2, core::twips(360));
        marker->hide();
        toolMarkers_[i] = marker;
    }

    // Right half: under the figure panel, the title, results and note.
    launcher(QStringLiteral("callfocus"), QStringLiteral("Focus(&F)"), 5445, 2220, 840, 330, core::colours::launcherGreen);
    core::setForeground(launchers_.value(QStringLiteral("callfocus")), core::colours::grey);
    launcher(QStringLiteral("callpalette"), QStringLiteral("Palette(&E)"), 8730, 2220, 870, 330,
             core::colours::launcherGreen);
    for (const QString& name : {QStringLiteral("callfocus"), QStringLiteral("callpalette")})
        launchers_.value(name)->setFont(core::font(core::segoeSemibold, 8.25, true));
    launcher(QStringLiteral("callformula"), QStringLiteral("Formula"), 5400, 5595, 4200, 270, core::colours::launcherGreen);
    // Bottom of the centre.
    launcher(QStringLiteral("calltextboard"), QStringLiteral("Notepad(&N)"), 1320, 5520, 1905, 330,
             core::colours::launcherGreen);
    launcher(QStringLiteral("callcalculator"), QStringLiteral("Calculator(&L)"), 3390, 5520, 1905, 330,
             core::colours::launcherGreen);
    for (const QString& name : {QStringLiteral("callfocus"), QStringLiteral("callpalette"), QStringLiteral("callformula"),
                                QStringLiteral("calltextboard"), QStringLiteral("callcalculator")}) {
        launchers_.value(name)->setTextFormat(Qt::PlainText);
        launchers_.value(name)->setShowMnemonic(true);
    }
}

void MainWindow::createConnections()
{
    const auto onClick = [this](const QString& label, auto handler) {
        connect(launchers_.value(label), &core::ClickLabel::clicked, this, handler);
    };
    const auto onAction = [this](const QString& item, auto handler) {
        connect(action(item), &QAction::triggered, this, handler);
    };
    onClick(QStringLiteral("SGregularpolygon"), &MainWindow::showRegularPolygon);
    onAction(QStringLiteral("rpc"), &MainWindow::showRegularPolygon);
    onClick(QStringLiteral("callfocus"), &MainWindow::showFocus);
    onAction(QStringLiteral("focus"), &MainWindow::showFocus);
    onClick(QStringLiteral("callformula"), &MainWindow::showFormulas);
    onAction(QStringLiteral("formulafor"), &MainWindow::showFormulas);
    onAction(QStringLiteral("about"), &MainWindow::showAbout);
    onAction(QStringLiteral("options"), &MainWindow::optionss);
    // The text editor, calculator, drawing board and function grapher are
    // tools of their own; their launchers are wired when those tools exist.
}

void MainWindow::load()
{
    loadBackground();
    panel_->load();
    core::registerFonts({QStringLiteral("\\Data\\Font\\verdana.ttf"), QStringLiteral("\\Data\\Font\\segoeuib.ttf")});
}

void MainWindow::loadBackground()
{
    const auto picture = core::loadDataPicture(QStringLiteral("\\Data\\Image\\LoadPicture.jpg"));
    if (!picture)
        return;
    QPalette palette = client_->palette();
    palette.setBrush(QPalette::Window, QBrush(QPixmap::fromImage(*picture)));
    client_->setPalette(palette);
}

void MainWindow::optionss() {}

void MainWindow::highlightToolLauncher(int index, bool open)
{
    if (index < 0 || index > 1)
        return;
    core::setForeground(toolLaunchers_[index], open ? core::colours::highlight : core::colours::buttonText);
    toolMarkers_[index]->setVisible(open);
}

void MainWindow::showRegularPolygon()
{
    highlightToolLauncher(0, true);
    QPointer<MainWindow> self(this);
    tools_.show(QStringLiteral("frmRPC"), [self] {
        auto* window = new geometry::PolygonWindow;
        QObject::connect(window, &geometry::PolygonWindow::closed, [self] {
            if (self)
                self->highlightToolLauncher(0, false);
        });
        return window;
    });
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

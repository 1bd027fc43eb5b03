// frmFG: the plane's own features beside the commands: the status line with
// the pointer's coordinates, the Graph menu (scale, grid, save, print).
#include "core/logic/numbertext.h"
#include "core/logic/savefile.h"
#include "core/logic/twips.h"
#include "core/ui/captions.h"
#include "core/ui/filedialog.h"
#include "core/ui/fonts.h"
#include "core/ui/print.h"
#include "core/ui/window.h"
#include "grapher/logic/reportlanguage.h"
#include "grapher/logic/scale.h"
#include "grapher/ui/grapherwindow.h"
#include "grapher/ui/planeview.h"

#include <QAction>
#include <QBuffer>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPainter>
#include <QPrinter>
#include <QSvgGenerator>
#include <algorithm>
#include <cmath>

namespace grapher {

namespace {

// Whether the scale and the grid are shown, kept for the run: a grapher
// opened again shows them as they were left.
struct Layers {
    bool scale = true;
    bool grid = true;
};
// The function-local static is one instance for the whole run, shared by every grapher window and
// created on first use.
Layers& rememberedLayers()
{
    static Layers layers;
    return layers;
}

bool isSvg(const QString& path)
{
    // The suffix is compared without regard to case, so "graph.SVG" is written as SVG.
    return QFileInfo(path).suffix().compare(QLatin1String("svg"), Qt::CaseInsensitive) == 0;
}

} // namespace

void GrapherWindow::buildStatusLine()
{
    pointerLine = core::makeLabel(
        centralWidget(), QStringLiteral("pointerxy"), QString(), 120, 6045, 6420, 300,
        {core::font(core::segoeSemibold, 9), std::nullopt, std::nullopt, Qt::AlignLeft | Qt::AlignVCenter});
    TORVANE_CAPTION(pointerLine, "accessibleName", QT_TR_NOOP("Pointer"));
    // The pointer's coordinates go to pointerLine through pointerMoved, and pointerLeft clears
    // them.
    connect(planeView, &PlaneView::pointerMoved, this, &GrapherWindow::pointerMoved);
    connect(planeView, &PlaneView::pointerLeft, this, &GrapherWindow::pointerLeft);
}

void GrapherWindow::createGraphMenu()
{
    showScaleAction = core::makeAction(this, QStringLiteral("showscale"), QStringLiteral("Show &scale"));
    TORVANE_CAPTION(showScaleAction, "text", QT_TR_NOOP("Show &scale"));
    showGridAction = core::makeAction(this, QStringLiteral("showgrid"), QStringLiteral("Show &grid"));
    TORVANE_CAPTION(showGridAction, "text", QT_TR_NOOP("Show &grid"));
    saveGraphAction = core::makeAction(this, QStringLiteral("savegraph"), QStringLiteral("&Save graph as…"),
                                       QKeySequence(Qt::CTRL | Qt::Key_S));
    TORVANE_CAPTION(saveGraphAction, "text", QT_TR_NOOP("&Save graph as…"));
    printGraphAction = core::makeAction(this, QStringLiteral("printgraph"), QStringLiteral("&Print…"),
                                        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P));
    TORVANE_CAPTION(printGraphAction, "text", QT_TR_NOOP("&Print…"));
    showScaleAction->setCheckable(true);
    showGridAction->setCheckable(true);
    // The remembered state is applied both to the check marks and to the plane. The toggled
    // handlers are connected only afterwards, so these setChecked calls do not run them.
    showScaleAction->setChecked(rememberedLayers().scale);
    showGridAction->setChecked(rememberedLayers().grid);
    planeView->setScaleShown(rememberedLayers().scale);
    planeView->setGridShown(rememberedLayers().grid);

    connect(showScaleAction, &QAction::toggled, this, [this](bool shown) {
        // Each toggle is written back to the run-wide state, so a grapher opened later starts the
        // same way.
        rememberedLayers().scale = shown;
        planeView->setScaleShown(shown);
    });
    connect(showGridAction, &QAction::toggled, this, [this](bool shown) {
        rememberedLayers().grid = shown;
        planeView->setGridShown(shown);
    });
    connect(saveGraphAction, &QAction::triggered, this, &GrapherWindow::saveGraph);
    connect(printGraphAction, &QAction::triggered, this, &GrapherWindow::printGraph);

    // Between Edit and Help.
    auto* graph = new QMenu(menuBar());
    TORVANE_CAPTION(graph, "title", QT_TR_NOOP("Graph(&G)"));
    // createFunctionActions finds this menu by this name to add its commands, so this method must
    // run before that one.
    graph->setObjectName(QStringLiteral("graph"));
    graph->addAction(showScaleAction);
    graph->addAction(showGridAction);
    graph->addSeparator();
    graph->addAction(saveGraphAction);
    graph->addAction(printGraphAction);
    // Inserting before the Help menu's action places Graph just ahead of Help.
    menuBar()->insertMenu(helpMenu->menuAction(), graph);
}

void GrapherWindow::pointerMoved(QPointF position)
{
    // A report mark under the pointer takes priority: its point text is shown and the pointer
    // marker is removed.
    if (const auto mark = planeView->markAt(position)) {
        pointerLine->setText(pointText(*mark));
        planeView->setPointerMarker(std::nullopt);
        return;
    }
    const GraphPoint at = planeView->planePoint(position);
    const PointerReadout readout = readPointer(at.x, at.y, planeView->unitsPerPixel(), state_.printed);
    // Without a family's graph, the typed function chosen in the list is
    // read at the pointer's x instead.
    const int row = curvesList->currentRow();
    // This reading is used only when no family graph is printed and the current row is a valid,
    // shown function. A row of -1 or a hidden function falls through to the plain readout.
    if (!state_.printed && row >= 0 && row < typed_.size() && typed_.entries()[size_t(row)].shown) {
        const TypedFunction& typed = typed_.entries()[size_t(row)];
        // x is read back from the coordinate text as displayed, so the y shown belongs to the x
        // the user sees, rounded to the plane's pixel size.
        const double x = pointerText(at.x, planeView->unitsPerPixel()).toDouble();
        const double y = typed.f(x);
        const bool defined = std::isfinite(y);
        pointerLine->setText(readout.text + QStringLiteral("   y = %1: %2")
                                                .arg(typed.text, defined ? core::numberText(y == 0 ? 0.0 : y)
                                                                         : QStringLiteral("—")));
        planeView->setPointerMarker(defined ? std::optional<GraphPoint>(GraphPoint{x, y}) : std::nullopt);
        return;
    }
    pointerLine->setText(readout.text);
    planeView->setPointerMarker(readout.onCurve);
}

void GrapherWindow::pointerLeft()
{
    pointerLine->clear();
    planeView->setPointerMarker(std::nullopt);
}

// A key to every function on the plane: the families' graphs, then the
// typed functions shown.
std::vector<PlaneView::LegendEntry> GrapherWindow::legendEntries() const
{
    std::vector<PlaneView::LegendEntry> entries;
    const auto traced = tracedFunctions();
    // Because tracedFunctions puts families first, its first `families` names are the family
    // graphs. They share the plane's graph colour and are drawn solid.
    const size_t families = planeView->familyCurves().size();
    for (size_t i = 0; i < families && i < traced.size(); ++i)
        entries.push_back({PlaneView::graphColour(), false, traced[i].name});
    for (const TypedFunction& entry : typed_.entries())
        if (entry.shown) {
            const CurveStyle style = curveStyle(entry.style);
            // Uses the same opaque-colour rule as the curve list's swatches, so the key matches
            // the lines on the plane.
            entries.push_back({QColor::fromRgb(QRgb(0xFF000000u | style.rgb)), style.dashed,
                               QStringLiteral("y = ") + entry.text});
        }
    return entries;
}

// In the interface language, as the saved graph and the printed page show them.
QStringList GrapherWindow::reportLines() const
{
    // The families' report lines come first, followed by the typed functions' lines.
    return shownReportLines(state_.report + typedReport_);
}

// With typed functions on the plane a saved picture carries a key to the
// functions and, beneath the plane, the report; otherwise it is the plane.
std::optional<QString> GrapherWindow::writeGraph(const QString& path) const
{
    // Returns nothing on success or a message on failure. The picture is built in memory and
    // handed to saveFile only at the end, so a failed PNG encoding writes nothing.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    const QRectF area(QPointF(0, 0), QSizeF(planeView->size()));
    // The key and the report are added only when at least one typed function is shown.
    const bool withKey = std::any_of(typed_.entries().begin(), typed_.entries().end(),
                                     [](const TypedFunction& entry) { return entry.shown; });
    const QStringList lines = withKey ? reportLines() : QStringList();
    QFont reportFont = reportList->font();
    reportFont.setPixelSize(11);
    const double lineHeight = QFontMetricsF(reportFont).lineSpacing();
    // The extra height is one line per report line plus one, giving half a line of space above and
    // below. A plane 400 high with 3 lines of 14 gives 400 + 14·4 = 456.
    const QSizeF whole(area.width(), area.height() + (lines.isEmpty() ? 0 : lineHeight * (lines.size() + 1)));
    const auto paintReport = [&](QPainter& painter) {
        if (lines.isEmpty())
            return;
        // The strip under the plane is filled white before the text goes on it.
        painter.fillRect(QRectF(0, area.height(), whole.width(), whole.height() - area.height()), Qt::white);
        painter.setFont(reportFont);
        painter.setPen(Qt::black);
        double y = area.height() + lineHeight * 0.5 + QFontMetricsF(reportFont).ascent();
        for (const QString& line : lines) {
            painter.drawText(QPointF(4, y), line);
            y += lineHeight;
        }
    };
    if (isSvg(path)) {
        QSvgGenerator drawing;
        drawing.setOutputDevice(&buffer);
        drawing.setSize(whole.toSize());
        drawing.setViewBox(QRectF(QPointF(0, 0), whole));
        drawing.setTitle(windowTitle());
        // value(0) returns an empty text rather than failing when there is no report.
        drawing.setDescription(shownReportLine(state_.report.value(0)));
        QPainter painter(&drawing);
        planeView->paintPlane(painter, area, PlaneView::Curves::lines);
        if (withKey)
            PlaneView::paintLegend(painter, area, legendEntries());
        paintReport(painter);
    } else {
        // At the screen's pixel ratio, as the lasting picture is held.
        const qreal ratio = qreal(planeView->picture().width()) / qMax(1, planeView->width());
        const QSize plane = planeView->picture().size();
        QImage image(withKey ? QSize(plane.width(), int(std::ceil(whole.height() * ratio))) : plane,
                     QImage::Format_RGB32);
        image.setDevicePixelRatio(ratio);
        {
            QPainter painter(&image);
            planeView->paintPlane(painter, area, PlaneView::Curves::picture);
            if (withKey)
                PlaneView::paintLegend(painter, area, legendEntries());
            paintReport(painter);
        }
        // A failed encoding returns before saveFile, leaving any existing file as it was.
        if (!image.save(&buffer, "PNG"))
            return tr("cannot write PNG");
    }
    if (const core::SaveResult saved = core::saveFile(path, bytes); !saved)
        return saved.failure;
    return std::nullopt;
}

void GrapherWindow::saveGraph()
{
    core::FileDialog dialog(this);
    // The filter pairs a label with a pattern, separated by "|".
    dialog.Filter = tr("PNG picture|*.png|SVG drawing|*.svg");
    dialog.FileName = QStringLiteral("graph.png");
    if (!dialog.ShowSave())
        return; // cancelled: nothing is written
    QString path = dialog.FileName;
    // A name without a suffix gets ".png", so isSvg is false and writeGraph encodes PNG.
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".png");
    const QString name = QFileInfo(path).fileName();
    // Success or failure is reported in the status line rather than in a dialog.
    if (const auto failure = writeGraph(path))
        pointerLine->setText(tr("Could not save the graph as %1: %2").arg(name, *failure));
    else
        pointerLine->setText(tr("Graph saved as %1").arg(name));
}

bool GrapherWindow::printGraphOn(QPrinter& printer) const
{
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    // The page is measured in device pixels at the printer's resolution, so every size below is in
    // those units.
    const QRectF page(QPointF(0, 0), printer.pageLayout().paintRectPixels(printer.resolution()).size());
    // The plane across the page's width, at most 60 % of its height.
    const QSizeF planeSize(planeView->size());
    double width = page.width();
    double height = width * planeSize.height() / planeSize.width();
    // A 640×480 plane on a 4800×6600 page is 3600 high, under the 3960 cap, so it stays full
    // width. A square plane would be 4800 high, so it is cut to 3960 by 3960 and centred.
    if (height > page.height() * 0.6) {
        height = page.height() * 0.6;
        width = height * planeSize.width() / planeSize.height();
    }
    const QRectF plane(page.left() + (page.width() - width) / 2, page.top(), width, height);
    planeView->paintPlane(painter, plane, PlaneView::Curves::lines);
    // The key is always painted on paper, even when only family graphs are shown.
    PlaneView::paintLegend(painter, plane, legendEntries());
    // A pen width of 0 gives a hairline frame whatever the printer's resolution.
    painter.setPen(QPen(Qt::black, 0));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(plane);

    // The report beneath, smaller when it would not fit; what still does not
    // fit on the page is left out.
    const QStringList lines = reportLines();
    const double top = plane.bottom() + page.height() * 0.03;
    QFont font = reportList->font();
    font.setPointSizeF(10);
    // The font shrinks one point at a time from 10 until the lines fit, but never below 6. At most
    // four steps are taken.
    while (font.pointSizeF() > 6 &&
           QFontMetricsF(font, &printer).lineSpacing() * lines.size() > page.bottom() - top)
        font.setPointSizeF(font.pointSizeF() - 1);
    painter.setFont(font);
    painter.setPen(Qt::black);
    const QFontMetricsF metrics(font, &printer);
    double y = top + metrics.ascent();
    for (const QString& line : lines) {
        // The lines that still do not fit after the font has shrunk are dropped, not carried to a
        // second page.
        if (y > page.bottom())
            break;
        painter.drawText(QPointF(page.left(), y), line);
        y += metrics.lineSpacing();
    }
    // Returns whether the painter finished; a false result is treated as a failed print.
    return painter.end();
}

void GrapherWindow::printGraph()
{
    const auto printed = core::printThroughDialog(
        this, QStringLiteral("graph.pdf"), [this](QPrinter& printer) { return printGraphOn(printer); });
    // Only a failure is reported; a successful print leaves the status line as it was.
    if (printed == core::PrintResult::Failed) // a cancel prints nothing and says nothing
        pointerLine->setText(tr("Could not print the graph"));
}

} // namespace grapher

// frmFG: the plane's own features beside the commands: the status line with
// the pointer's coordinates, the Graph menu (scale, grid, save, print).
#include "core/logic/savefile.h"
#include "core/logic/twips.h"
#include "core/ui/filedialog.h"
#include "core/ui/fonts.h"
#include "core/ui/window.h"
#include "grapher/ui/grapherwindow.h"
#include "grapher/ui/planeview.h"

#include <QAction>
#include <QBuffer>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSvgGenerator>

namespace grapher {

namespace {

// Whether the scale and the grid are shown, kept for the run: a grapher
// opened again shows them as they were left.
struct Layers {
    bool scale = true;
    bool grid = true;
};
Layers& rememberedLayers()
{
    static Layers layers;
    return layers;
}

GrapherWindow::PrintDialog& printDialogForTesting()
{
    static GrapherWindow::PrintDialog dialog;
    return dialog;
}

bool isSvg(const QString& path)
{
    return QFileInfo(path).suffix().compare(QLatin1String("svg"), Qt::CaseInsensitive) == 0;
}

} // namespace

void GrapherWindow::setPrintDialogForTesting(PrintDialog dialog)
{
    printDialogForTesting() = std::move(dialog);
}

void GrapherWindow::buildStatusLine()
{
    pointerLine = core::makeLabel(
        centralWidget(), QStringLiteral("pointerxy"), QString(), 120, 6045, 6420, 300,
        {core::font(core::segoeSemibold, 9), std::nullopt, std::nullopt, Qt::AlignLeft | Qt::AlignVCenter});
    pointerLine->setAccessibleName(QStringLiteral("Pointer"));
    connect(planeView, &PlaneView::pointerMoved, this, &GrapherWindow::pointerMoved);
    connect(planeView, &PlaneView::pointerLeft, this, &GrapherWindow::pointerLeft);
}

void GrapherWindow::createGraphMenu()
{
    const auto action = [this](const char* name, const QString& caption, const QKeySequence& shortcut) {
        return core::makeAction(this, QString::fromLatin1(name), caption, shortcut);
    };
    showScaleAction = action("showscale", QStringLiteral("Show &scale"), QKeySequence());
    showGridAction = action("showgrid", QStringLiteral("Show &grid"), QKeySequence());
    saveGraphAction =
        action("savegraph", QStringLiteral("&Save graph as…"), QKeySequence(Qt::CTRL | Qt::Key_S));
    printGraphAction =
        action("printgraph", QStringLiteral("&Print…"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P));
    showScaleAction->setCheckable(true);
    showGridAction->setCheckable(true);
    showScaleAction->setChecked(rememberedLayers().scale);
    showGridAction->setChecked(rememberedLayers().grid);
    planeView->setScaleShown(rememberedLayers().scale);
    planeView->setGridShown(rememberedLayers().grid);

    connect(showScaleAction, &QAction::toggled, this, [this](bool shown) {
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
    auto* graph = new QMenu(QStringLiteral("Graph(&G)"), menuBar());
    graph->setObjectName(QStringLiteral("graph"));
    graph->addAction(showScaleAction);
    graph->addAction(showGridAction);
    graph->addSeparator();
    graph->addAction(saveGraphAction);
    graph->addAction(printGraphAction);
    menuBar()->insertMenu(helpMenu->menuAction(), graph);
}

void GrapherWindow::pointerMoved(QPointF position)
{
    if (const auto mark = planeView->markAt(position)) {
        pointerLine->setText(pointText(*mark));
        planeView->setPointerMarker(std::nullopt);
        return;
    }
    const GraphPoint at = planeView->planePoint(position);
    const PointerReadout readout = readPointer(at.x, at.y, planeView->unitsPerPixel(), state_.printed);
    pointerLine->setText(readout.text);
    planeView->setPointerMarker(readout.onCurve);
}

void GrapherWindow::pointerLeft()
{
    pointerLine->clear();
    planeView->setPointerMarker(std::nullopt);
}

std::optional<QString> GrapherWindow::writeGraph(const QString& path) const
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    const QRectF area(QPointF(0, 0), QSizeF(planeView->size()));
    if (isSvg(path)) {
        QSvgGenerator drawing;
        drawing.setOutputDevice(&buffer);
        drawing.setSize(planeView->size());
        drawing.setViewBox(area);
        drawing.setTitle(windowTitle());
        drawing.setDescription(state_.report.value(0));
        QPainter painter(&drawing);
        planeView->paintPlane(painter, area, PlaneView::Curves::lines);
    } else {
        // At the screen's pixel ratio, as the lasting picture is held.
        QImage image(planeView->picture().size(), QImage::Format_RGB32);
        image.setDevicePixelRatio(qreal(image.width()) / qMax(1, planeView->width()));
        {
            QPainter painter(&image);
            planeView->paintPlane(painter, area, PlaneView::Curves::picture);
        }
        if (!image.save(&buffer, "PNG"))
            return QStringLiteral("cannot write PNG");
    }
    if (const core::SaveResult saved = core::saveFile(path, bytes); !saved)
        return saved.failure;
    return std::nullopt;
}

void GrapherWindow::saveGraph()
{
    core::FileDialog dialog(this);
    dialog.Filter = QStringLiteral("PNG picture|*.png|SVG drawing|*.svg");
    dialog.FileName = QStringLiteral("graph.png");
    if (!dialog.ShowSave())
        return; // cancelled: nothing is written
    QString path = dialog.FileName;
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".png");
    const QString name = QFileInfo(path).fileName();
    if (const auto failure = writeGraph(path))
        pointerLine->setText(QStringLiteral("Could not save the graph as %1: %2").arg(name, *failure));
    else
        pointerLine->setText(QStringLiteral("Graph saved as %1").arg(name));
}

bool GrapherWindow::printGraphOn(QPrinter& printer) const
{
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    const QRectF page(QPointF(0, 0), printer.pageLayout().paintRectPixels(printer.resolution()).size());
    // The plane across the page's width, at most 60 % of its height.
    const QSizeF planeSize(planeView->size());
    double width = page.width();
    double height = width * planeSize.height() / planeSize.width();
    if (height > page.height() * 0.6) {
        height = page.height() * 0.6;
        width = height * planeSize.width() / planeSize.height();
    }
    const QRectF plane(page.left() + (page.width() - width) / 2, page.top(), width, height);
    planeView->paintPlane(painter, plane, PlaneView::Curves::lines);
    painter.setPen(QPen(Qt::black, 0));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(plane);

    // The report beneath, smaller when it would not fit; what still does not
    // fit on the page is left out.
    const QStringList& lines = state_.report;
    const double top = plane.bottom() + page.height() * 0.03;
    QFont font = reportList->font();
    font.setPointSizeF(10);
    while (font.pointSizeF() > 6 &&
           QFontMetricsF(font, &printer).lineSpacing() * lines.size() > page.bottom() - top)
        font.setPointSizeF(font.pointSizeF() - 1);
    painter.setFont(font);
    painter.setPen(Qt::black);
    const QFontMetricsF metrics(font, &printer);
    double y = top + metrics.ascent();
    for (const QString& line : lines) {
        if (y > page.bottom())
            break;
        painter.drawText(QPointF(page.left(), y), line);
        y += metrics.lineSpacing();
    }
    return painter.end();
}

void GrapherWindow::printGraph()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(windowTitle());
    if (QPrinterInfo::availablePrinters().isEmpty()) {
        // No printer: the dialog offers a PDF file where the user's files are.
        core::FileDialog where;
        where.Filter = QStringLiteral("PDF|*.pdf");
        where.FileName = QStringLiteral("graph.pdf");
        printer.setOutputFileName(where.startPath(core::FileDialog::Mode::Save));
    }
    bool accepted = false;
    if (printDialogForTesting()) {
        accepted = printDialogForTesting()(printer);
    } else {
        QPrintDialog dialog(&printer, this);
        accepted = dialog.exec() == QDialog::Accepted;
    }
    if (!accepted)
        return; // cancelled: nothing is printed
    if (!printGraphOn(printer))
        pointerLine->setText(QStringLiteral("Could not print the graph"));
}

} // namespace grapher

/*
 * Shows the geometry panel's current working as text steps and a figure to scale, with a unit
 * chooser, and writes the same content as text, a PNG picture or a printed page. refresh reads the
 * working and unit from the panel, fills the steps, picks the sample picture and hands
 * figureDrawing to scalefigure. The panel's workingChanged signal, a unit change and a language
 * change each call refresh. paintWorking is the single painter used by picture() and printOn, and
 * it reads the figure back from scalefigure, so both outputs show what the last refresh set.
 */
#include "geometry/ui/workingwindow.h"

#include "core/logic/savefile.h"
#include "core/ui/accessibility.h"
#include "core/ui/pictures.h"
#include "core/ui/print.h"
#include "core/ui/screenfit.h"
#include "core/ui/translation.h"
#include "geometry/ui/geometrypanel.h"
#include "geometry/ui/scalefigure.h"

#include <QComboBox>
#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

namespace geometry {

namespace {

constexpr int pictureWidth = 1000;
constexpr int figureSide = 420;

} // namespace

// The closing refresh fills the window as it opens; with seenCalculation_ at -1 it only records
// the panel's calculation count and announces nothing.
WorkingWindow::WorkingWindow(GeometryPanel& panel, QWidget* parent)
    : QWidget(parent, Qt::Window), panel_(panel), cdl(this)
{
    setObjectName(QStringLiteral("frmWorking"));
    setAttribute(Qt::WA_DeleteOnClose);
    buildControls();
    retranslate();
    connect(&panel_, &GeometryPanel::workingChanged, this, &WorkingWindow::refresh);
    core::cancelOnEscape(this, [this] { close(); });
    refresh();
}

void WorkingWindow::buildControls()
{
    unitslabel = new QLabel(this);
    unitslabel->setObjectName(QStringLiteral("unitslabel"));
    units = new QComboBox(this);
    units->setObjectName(QStringLiteral("units"));
    // Item index equals the Unit value (setCurrentIndex uses int(panel_.unit())); the items stay
    // empty here and get their texts in retranslate, so a language change only renames them.
    for (int unit = 0; unit < unitCount; ++unit)
        units->addItem(QString());
    units->setCurrentIndex(int(panel_.unit()));
    unitslabel->setBuddy(units);
    core::keepFocusWhileStepping(units);
    // Connected after the current index is set, so the initial selection does not call chooseUnit.
    connect(units, &QComboBox::currentIndexChanged, this, &WorkingWindow::chooseUnit);

    steps = new QPlainTextEdit(this);
    steps->setObjectName(QStringLiteral("steps"));
    steps->setReadOnly(true);
    steps->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    steps->setTabChangesFocus(true);
    steps->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    steps->setMinimumWidth(440);

    scalefigure = new ScaleFigure(this);
    scalefigure->setFixedSize(figureSide, figureSide - 60);

    savesteps = new QPushButton(this);
    savesteps->setObjectName(QStringLiteral("savesteps"));
    printsteps = new QPushButton(this);
    printsteps->setObjectName(QStringLiteral("printsteps"));
    core::pressOnEnter(savesteps);
    core::pressOnEnter(printsteps);
    connect(savesteps, &QPushButton::clicked, this, &WorkingWindow::saveAs);
    connect(printsteps, &QPushButton::clicked, this, &WorkingWindow::print);

    savenote = new QLabel(this);
    savenote->setObjectName(QStringLiteral("savenote"));
    savenote->hide();

    auto* top = new QHBoxLayout;
    top->addWidget(unitslabel);
    top->addWidget(units);
    top->addStretch();
    auto* middle = new QHBoxLayout;
    middle->addWidget(scalefigure, 0, Qt::AlignTop);
    middle->addWidget(steps, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(savenote);
    bottom->addStretch(1);
    bottom->addWidget(savesteps);
    bottom->addWidget(printsteps);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(middle, 1);
    layout->addLayout(bottom);

    core::setTabOrder({units, steps, savesteps, printsteps});
    resize(920, 440);
    core::fitOnScreen(this);
}

void WorkingWindow::changeEvent(QEvent* event)
{
    // The check on `units` skips a language change that arrives before buildControls has created
    // the controls.
    if (event->type() == QEvent::LanguageChange && units) {
        retranslate();
        refresh();
    }
    QWidget::changeEvent(event);
}

void WorkingWindow::retranslate()
{
    setWindowTitle(tr("Torvane 几何计算器 - Working"));
    setAccessibleName(tr("Working"));
    scalefigure->setAccessibleName(scalefigure->tr("Figure to scale"));
    unitslabel->setText(tr("&Units:"));
    units->setAccessibleName(tr("Units"));
    for (int unit = 0; unit < unitCount; ++unit)
        units->setItemText(unit, core::translated("geometry", unitName(Unit(unit))));
    steps->setAccessibleName(tr("Steps"));
    savesteps->setText(tr("&Save…"));
    savesteps->setAccessibleName(tr("Save the working"));
    printsteps->setText(tr("&Print…"));
    printsteps->setAccessibleName(tr("Print the working"));
}

void WorkingWindow::chooseUnit(int index)
{
    // Keeps the index inside the unit range: -1 becomes the first unit.
    panel_.setUnit(Unit(std::clamp(index, 0, unitCount - 1)));
    refresh();
}

QStringList WorkingWindow::lines() const
{
    return workingLines(panel_.working(), panel_.unit());
}

void WorkingWindow::refresh()
{
    const Working& working = panel_.working();
    const QStringList text = lines();
    // An empty working shows a prompt in place of the steps.
    steps->setPlainText(text.isEmpty() ? tr("Calculate to see the working.") : text.join(QLatin1Char('\n')));
    QImage sample;
    // The sample follows the calculated working's kind when its selection is valid and calculated,
    // otherwise the panel's current selection; a picture that fails to load leaves `sample` null,
    // and paintFigure then shows only the missing text.
    if (validSelection(working.selection) && working.calculated) {
        if (auto picture = core::loadDataPicture(picturePath(working.selection.kind)))
            sample = *picture;
    } else if (auto picture = core::loadDataPicture(picturePath(panel_.selection().kind))) {
        sample = *picture;
    }
    scalefigure->setFigure(figureDrawing(working, panel_.unit()), sample);
    // A new calculation is said where the user is.
    if (panel_.calculations() != seenCalculation_) {
        const bool announce = seenCalculation_ >= 0 && !text.isEmpty();
        seenCalculation_ = panel_.calculations();
        if (announce)
            core::announce(this, tr("New working: ") + text.last());
    }
}

void WorkingWindow::paintWorking(QPainter& painter, const QRectF& area) const
{
    // The figure square is at most 420 wide and at most half the area; for a picture 1000 wide the
    // text starts at 436 and is 556 wide.
    const double side = std::min(double(figureSide), area.width() / 2);
    paintFigure(painter, QRectF(area.left(), area.top(), side, side), scalefigure->drawing(),
                scalefigure->sample());
    painter.save();
    painter.setPen(Qt::black);
    const QRectF textArea(area.left() + side + 16, area.top() + 8, area.width() - side - 24,
                          area.height() - 16);
    painter.drawText(textArea, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                     lines().join(QLatin1Char('\n')));
    painter.restore();
}

QImage WorkingWindow::picture() const
{
    // A painter on a 1×1 image measures the wrapped text at the same 556-pixel width that
    // paintWorking gives it, with 100000 as a height no text is expected to reach.
    QImage probe(1, 1, QImage::Format_RGB32);
    QPainter measure(&probe);
    const QRectF needed = measure.boundingRect(QRectF(0, 0, pictureWidth - figureSide - 24, 100000),
                                               Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                                               lines().join(QLatin1Char('\n')));
    measure.end();
    // At least figureSide tall; text 600 pixels high gives 624, leaving room for the 8-pixel top
    // inset.
    const int height = std::max(figureSide, int(needed.height()) + 24);
    QImage image(pictureWidth, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    paintWorking(painter, QRectF(0, 0, pictureWidth, height));
    return image;
}

bool WorkingWindow::saveAs()
{
    cdl.Filter = QStringLiteral("Text|*.txt|PNG|*.png");
    // A cancelled dialog returns false and writes nothing.
    if (!cdl.ShowSave())
        return false;
    return saveTo(cdl.FileName);
}

bool WorkingWindow::saveTo(const QString& path)
{
    // Hidden first, so a successful save clears the note from an earlier failure.
    savenote->hide();
    core::SaveResult saved;
    // "Out.PNG" saves the picture; any other suffix, or none, writes the lines as UTF-8 text with
    // a final newline.
    if (QFileInfo(path).suffix().compare(QStringLiteral("png"), Qt::CaseInsensitive) == 0)
        saved = core::savePicture(picture(), path);
    else
        saved = core::saveFile(path, (lines().join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
    if (!saved) {
        // The note shows only the file name; the tooltip holds the full path and the reason, and
        // the note is also announced.
        savenote->setText(tr("Not saved: %1").arg(QFileInfo(path).fileName()));
        savenote->setToolTip(QStringLiteral("%1: %2").arg(path, saved.failure));
        savenote->show();
        core::announce(this, savenote->text());
    }
    return bool(saved);
}

bool WorkingWindow::printOn(QPrinter& printer) const
{
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    const QRectF page(QPointF(0, 0), printer.pageLayout().paintRectPixels(printer.resolution()).size());
    // The page shows the working at the size of the saved picture, scaled to the page's width.
    const double scale = page.width() / pictureWidth;
    painter.scale(scale, scale);
    paintWorking(painter, QRectF(0, 0, pictureWidth, page.height() / scale));
    return painter.end();
}

bool WorkingWindow::print()
{
    const auto printed = core::printThroughDialog(this, QStringLiteral("working.pdf"),
                                                  [this](QPrinter& printer) { return printOn(printer); });
    // Only a failed print shows the note; any result other than Printed returns false.
    if (printed == core::PrintResult::Failed) {
        savenote->setText(tr("Could not print the working"));
        savenote->show();
    }
    return printed == core::PrintResult::Printed;
}

} // namespace geometry

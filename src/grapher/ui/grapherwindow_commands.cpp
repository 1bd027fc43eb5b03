// frmFG: family and mode selection, and the commands Print, RePrint, Clear
// and Calculate.
#include "grapher/ui/grapherwindow.h"

#include "core/logic/colornumber.h"
#include "core/ui/accessibility.h"
#include "core/ui/clicklabel.h"
#include "core/ui/colors.h"
#include "grapher/logic/reportlanguage.h"
#include "grapher/ui/planeview.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

namespace grapher {

// ---- Selection ------------------------------------------------------------

void GrapherWindow::labelvready()
{
    // Any change to the family or a box makes labelv show the template again.
    state_.title = Title::formula;
    showTitle();
}

void GrapherWindow::showTitle()
{
    titleLabel->setText(titleText(state_));
}

void GrapherWindow::selectMode(Mode mode)
{
    state_.mode = mode;
    for (int i = 0; i < modeCount; ++i) {
        // The chosen mode's label is pale blue and checked; all the others are transparent and
        // unchecked.
        if (Mode(i) == mode)
            core::setBackground(modeLabels[size_t(i)], core::colours::paleBlue);
        else
            core::setTransparent(modeLabels[size_t(i)]);
        modeLabels[size_t(i)]->setChecked(Mode(i) == mode);
    }
}

// The coefficient boxes are known to screen readers by their captions.
void GrapherWindow::nameCoefficientBoxes()
{
    for (int i = 0; i < coefficientCount; ++i)
        coefficientBoxes[size_t(i)]->setAccessibleName(coefficientCaptions[size_t(i)]->text().trimmed());
}

void GrapherWindow::llabsready(int index)
{
    // Index 1 forces the plain mode before the labels are disabled, so a disabled row never keeps
    // another mode selected.
    if (index == 1)
        selectMode(Mode::plain);
    for (core::ClickLabel* label : modeLabels)
        label->setEnabled(index == 0);
}

void GrapherWindow::selectFamily(Family family)
{
    const FamilyRow& row = rowOf(family);
    // This keeps the list in step when the family is chosen from code; the list index equals the
    // family's number.
    familyList->setCurrentIndex(int(family));
    state_.family = family;
    state_.plotted = false;
    // Clearing each box fires textChanged, and with it labelvready, once per box.
    emptyBoxes();
    // Families without allModes force f(x) and lock the mode row.
    llabsready(row.allModes ? 0 : 1);
    labelvready();
    showBoxes(row);
}

void GrapherWindow::emptyBoxes()
{
    for (QLineEdit* box : coefficientBoxes)
        box->clear(); // each change puts the family's template back
}

void GrapherWindow::showBoxes(const FamilyRow& row)
{
    for (int i = 0; i < coefficientCount; ++i) {
        // Only the first row.boxes() boxes and captions are shown; the rest are hidden with their
        // old text.
        const bool shown = i < row.boxes();
        coefficientBoxes[size_t(i)]->setVisible(shown);
        coefficientCaptions[size_t(i)]->setVisible(shown);
        if (shown)
            coefficientCaptions[size_t(i)]->setText(row.caption(i));
    }
    nameCoefficientBoxes();
}

BoxTexts GrapherWindow::boxTexts() const
{
    // All four texts are passed, hidden boxes included; selectFamily empties them, so hidden ones
    // are blank.
    return {coefficientBoxes[0]->text(), coefficientBoxes[1]->text(), coefficientBoxes[2]->text(),
            coefficientBoxes[3]->text()};
}

void GrapherWindow::zoomTextChanged(const QString& text)
{
    const QString kept = zoomBoxText(text);
    // setText fires textChanged again; that second call finds the text already kept and stops.
    if (kept != text)
        zoomBox->setText(kept);
}

// ---- The plane --------------------------------------------------------------

void GrapherWindow::loadcoordinates()
{
    // If the text does not read strictly, the state keeps its previous zoom.
    if (const auto zoom = strictZoom(zoomBox->text()))
        state_.zoom = *zoom;
    planeView->setZoom(state_.zoom);
    planeView->drawAxes();
}

void GrapherWindow::scaleaxes()
{
    // Same as loadcoordinates but with the lenient reading.
    if (const auto zoom = lenientZoom(zoomBox->text()))
        state_.zoom = *zoom;
    planeView->setZoom(state_.zoom);
    planeView->drawAxes();
}

// ---- Commands ---------------------------------------------------------------

void GrapherWindow::print()
{
    const Printed printed = grapher::print(state_, boxTexts(), zoomBox->text());
    // print hands back a whole new state, which replaces the window's state.
    state_ = printed.state;
    // The plane takes the zoom and its axes are drawn over what is there.
    planeView->setZoom(state_.zoom);
    planeView->drawAxes();
    planeView->drawPoints(printed.points);
    appendLines(printed.lines);
    if (printed.plotted) {
        planeView->recordCurve(*state_.printed);
        planeView->setMarks(printed.marks);
    }
    // A refused print still draws its points and appends its lines first, then wipes the plane
    // back to its bare axes.
    if (printed.refused) {
        planeView->clearArea();
        planeView->drawAxes();
        planeView->setMarks({});
    }
    showTitle();
    if (printed.refused)
        core::announce(this, titleLabel->text());
    typedCurvesChanged(); // the trace, the table and the intersections follow the family graphs
}

// The Part's lines go before the typed functions' reports, which stay last.
void GrapherWindow::appendLines(const QStringList& lines)
{
    if (lines.isEmpty())
        return;
    state_.report += lines;
    // With no typed reports the lines simply go at the end.
    if (typedLineCount_ == 0) {
        insertReportLines(reportList->count(), lines);
        reportList->scrollToBottom();
    } else {
        // The insertion point follows the Part's lines: with 7 items, 2 of them typed report
        // lines, the new lines go in at 5.
        const int at = partLineCount();
        insertReportLines(at, lines);
        reportList->scrollToItem(reportList->item(at + int(lines.size()) - 1));
    }
    core::announce(this, shownReportLines(lines).join(QStringLiteral("\n")));
}

// Each item keeps its line as written and shows it in the interface language.
void GrapherWindow::insertReportLines(int at, const QStringList& lines)
{
    const QStringList shown = shownReportLines(lines);
    reportList->insertItems(at, shown);
    // The line as written is kept under UserRole so showReportLines can show it again in a new
    // language.
    for (int i = 0; i < lines.size(); ++i)
        reportList->item(at + i)->setData(Qt::UserRole, lines[i]);
}

void GrapherWindow::showReportLines()
{
    for (int i = 0; i < reportList->count(); ++i) {
        QListWidgetItem* item = reportList->item(i);
        item->setText(shownReportLine(item->data(Qt::UserRole).toString()));
    }
}

int GrapherWindow::partLineCount() const
{
    return reportList->count() - typedLineCount_;
}

void GrapherWindow::clearPartLines()
{
    if (typedLineCount_ == 0) {
        reportList->clear();
        return;
    }
    // Each takeItem(0) removes the first item and hands it back, so it must be deleted; this
    // repeats partLineCount times and leaves only the typed reports.
    for (int i = partLineCount(); i > 0; --i)
        delete reportList->takeItem(0);
}

void GrapherWindow::rePrint()
{
    // The old graph, marks and report go before the plane is rescaled leniently and printed
    // afresh.
    state_.printed.reset();
    planeView->clearArea();
    planeView->setMarks({});
    clearReport();
    scaleaxes();
    print();
}

void GrapherWindow::clear()
{
    state_.plotted = false;
    state_.printed.reset();
    planeView->clearArea();
    planeView->setMarks({});
    emptyBoxes();
    xBox->clear();
    // The zoom is read strictly here; rePrint reads it leniently.
    loadcoordinates();
    labelvready();
    clearReport();
    typedCurvesChanged(); // the plane's family graphs went: intersections change
}

void GrapherWindow::clearReport()
{
    state_.report.clear();
    clearPartLines();
}

void GrapherWindow::calculate()
{
    const Calculation result =
        grapher::calculate(state_.family, state_.mode, boxTexts(), xBox->text(), state_.coef, state_.plotted);
    // The coefficients found by the calculation are kept for the next calculation.
    state_.coef = result.coef;
    if (result.line)
        appendLines({*result.line});
}

} // namespace grapher

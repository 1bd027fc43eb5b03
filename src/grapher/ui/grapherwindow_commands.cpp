// frmFG: family and mode selection, and the commands Print, RePrint, Clear
// and Calculate.
#include "grapher/ui/grapherwindow.h"

#include "core/logic/colornumber.h"
#include "core/ui/clicklabel.h"
#include "core/ui/colors.h"
#include "grapher/logic/report.h"
#include "grapher/ui/planeview.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

namespace grapher {

// ---- Selection ------------------------------------------------------------

void GrapherWindow::labelvready()
{
    if (const Family* row = familyAt(state_.family))
        labelv->setText(row->formula);
}

void GrapherWindow::selectMode(int mode)
{
    if (mode < 0 || mode >= modes::count)
        return;
    state_.absmode = mode;
    for (int i = 0; i < modes::count; ++i) {
        if (i == mode)
            core::setBackground(llabs[size_t(i)], core::colours::paleBlue);
        else
            core::setTransparent(llabs[size_t(i)]);
    }
}

void GrapherWindow::llabsready(int index)
{
    if (index == 1)
        selectMode(modes::plain);
    for (core::ClickLabel* label : llabs)
        label->setEnabled(index == 0);
}

void GrapherWindow::trigready()
{
    const Family& periodic = catalogue()[families::sine];
    for (int i = 0; i < coefficientCount; ++i) {
        tx[size_t(i)]->show();
        lb[size_t(i)]->show();
        lb[size_t(i)]->setText(periodic.captions[size_t(i)]);
    }
}

void GrapherWindow::selectFamily(int family)
{
    const Family* row = familyAt(family);
    if (!row)
        return;
    combotype->setCurrentIndex(family);
    state_.family = family;
    state_.plotted = false;
    emptyBoxes();
    llabsready(row->allModes ? 0 : 1);
    labelv->setText(row->formula);
    showBoxes(*row);
}

void GrapherWindow::emptyBoxes()
{
    for (QLineEdit* box : tx)
        box->clear(); // each change puts the family's template back
}

void GrapherWindow::showBoxes(const Family& row)
{
    for (int i = 0; i < coefficientCount; ++i) {
        const bool shown = i < row.boxes;
        tx[size_t(i)]->setVisible(shown);
        lb[size_t(i)]->setVisible(shown);
        if (shown)
            lb[size_t(i)]->setText(row.captions[size_t(i)]);
    }
}

BoxTexts GrapherWindow::boxTexts() const
{
    return {tx[0]->text(), tx[1]->text(), tx[2]->text(), tx[3]->text()};
}

void GrapherWindow::zoomTextChanged(const QString& text)
{
    const QString kept = zoomBoxText(text);
    if (kept != text)
        setdata->setText(kept);
}

// ---- The plane --------------------------------------------------------------

void GrapherWindow::loadcoordinates()
{
    if (const auto zoom = strictZoom(setdata->text()))
        state_.zoom = *zoom;
    pic->setZoom(state_.zoom);
    pic->drawAxes();
}

void GrapherWindow::scaleaxes()
{
    if (const auto zoom = lenientZoom(setdata->text()))
        state_.zoom = *zoom;
    pic->setZoom(state_.zoom);
    pic->drawAxes();
}

// ---- Commands ---------------------------------------------------------------

void GrapherWindow::print()
{
    state_.coef = readCoefficients(boxTexts(), state_.coef);
    scaleaxes(); // over what is drawn

    const bool zoomOk = zoomAccepted(setdata->text());
    if (zoomOk) {
        pic->drawPoints(sample(state_.family, state_.absmode, state_.coef, state_.zoom));
        appendReport();
    } else {
        labelv->setText(zoomError);
    }

    if (refusesCoefficients(state_.family, state_.coef)) {
        pic->clearArea();
        scaleaxes();
        labelv->setText(notAFunction);
        state_.plotted = false;
    }

    // A refused zoom stays shown until a coefficient changes or a Print
    // accepts the zoom again.
    if (zoomOk && labelv->text() == zoomError)
        labelvready();
}

void GrapherWindow::appendReport()
{
    const Report report = buildReport({state_.family, state_.absmode, state_.coef});
    if (!report.valid)
        return; // refused coefficients: no lines, plotted as it was
    appendLines(report.lines);
    state_.plotted = true;
}

void GrapherWindow::appendLines(const QStringList& lines)
{
    if (lines.isEmpty())
        return;
    lis->addItems(lines);
    lis->scrollToBottom();
}

void GrapherWindow::rePrint()
{
    pic->clearArea();
    lis->clear();
    scaleaxes();
    print();
}

void GrapherWindow::clear()
{
    state_.plotted = false;
    pic->clearArea();
    emptyBoxes();
    setx->clear();
    loadcoordinates();
    labelvready();
    lis->clear();
}

void GrapherWindow::calculate()
{
    const Calculation result = grapher::calculate(state_.family, state_.absmode, boxTexts(), setx->text(),
                                                  state_.coef, state_.plotted);
    state_.coef = result.coef;
    if (result.line)
        appendLines({*result.line});
}

} // namespace grapher

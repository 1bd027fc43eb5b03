// frmFG: family and mode selection, and the commands Print, RePrint, Clear
// and Calculate.
#include "grapher/ui/grapherwindow.h"

#include "core/logic/colornumber.h"
#include "core/ui/accessibility.h"
#include "core/ui/clicklabel.h"
#include "core/ui/colors.h"
#include "grapher/ui/planeview.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

namespace grapher {

// ---- Selection ------------------------------------------------------------

void GrapherWindow::labelvready()
{
    state_.title = Title::formula;
    showTitle();
}

void GrapherWindow::showTitle()
{
    labelv->setText(titleText(state_));
}

void GrapherWindow::selectMode(Mode mode)
{
    state_.absmode = mode;
    for (int i = 0; i < modeCount; ++i) {
        if (Mode(i) == mode)
            core::setBackground(llabs[size_t(i)], core::colours::paleBlue);
        else
            core::setTransparent(llabs[size_t(i)]);
        llabs[size_t(i)]->setChecked(Mode(i) == mode);
    }
}

// The coefficient boxes are known to screen readers by their captions.
void GrapherWindow::nameCoefficientBoxes()
{
    for (int i = 0; i < coefficientCount; ++i)
        tx[size_t(i)]->setAccessibleName(lb[size_t(i)]->text().trimmed());
}

void GrapherWindow::llabsready(int index)
{
    if (index == 1)
        selectMode(Mode::plain);
    for (core::ClickLabel* label : llabs)
        label->setEnabled(index == 0);
}

void GrapherWindow::trigready()
{
    const FamilyRow& periodic = rowOf(Family::sine);
    for (int i = 0; i < coefficientCount; ++i) {
        tx[size_t(i)]->show();
        lb[size_t(i)]->show();
        lb[size_t(i)]->setText(periodic.caption(i));
    }
    nameCoefficientBoxes();
}

void GrapherWindow::selectFamily(Family family)
{
    const FamilyRow& row = rowOf(family);
    combotype->setCurrentIndex(int(family));
    state_.family = family;
    state_.plotted = false;
    emptyBoxes();
    llabsready(row.allModes ? 0 : 1);
    labelvready();
    showBoxes(row);
}

void GrapherWindow::emptyBoxes()
{
    for (QLineEdit* box : tx)
        box->clear(); // each change puts the family's template back
}

void GrapherWindow::showBoxes(const FamilyRow& row)
{
    for (int i = 0; i < coefficientCount; ++i) {
        const bool shown = i < row.boxes();
        tx[size_t(i)]->setVisible(shown);
        lb[size_t(i)]->setVisible(shown);
        if (shown)
            lb[size_t(i)]->setText(row.caption(i));
    }
    nameCoefficientBoxes();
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
    const Printed printed = grapher::print(state_, boxTexts(), setdata->text());
    state_ = printed.state;
    // The plane takes the zoom and its axes are drawn over what is there.
    pic->setZoom(state_.zoom);
    pic->drawAxes();
    pic->drawPoints(printed.points);
    appendLines(printed.lines);
    if (printed.plotted) {
        pic->recordCurve(*state_.printed);
        pic->setMarks(printed.marks);
    }
    if (printed.refused) {
        pic->clearArea();
        pic->drawAxes();
        pic->setMarks({});
    }
    showTitle();
    if (printed.refused)
        core::announce(this, labelv->text());
}

void GrapherWindow::appendLines(const QStringList& lines)
{
    if (lines.isEmpty())
        return;
    lis->addItems(lines);
    lis->scrollToBottom();
    core::announce(this, lines.join(QStringLiteral("\n")));
}

void GrapherWindow::rePrint()
{
    state_.printed.reset();
    pic->clearArea();
    pic->setMarks({});
    lis->clear();
    scaleaxes();
    print();
}

void GrapherWindow::clear()
{
    state_.plotted = false;
    state_.printed.reset();
    pic->clearArea();
    pic->setMarks({});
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

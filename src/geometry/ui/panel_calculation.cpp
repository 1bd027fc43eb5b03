// The calculation command, the clear command, the invalidation of results and
// the determination switch.
#include "geometry/ui/geometrypanel.h"
#include "geometry/ui/panel_controls.h"

#include "core/ui/accessibility.h"
#include "core/ui/clicklabel.h"
#include "core/ui/colors.h"
#include "core/ui/translation.h"

#include <QAction>
#include <QLabel>

namespace geometry {

void GeometryPanel::calculateCommand()
{
    // A calculation is counted and the widgets are refreshed before anything is announced.
    c_->state.calculate();
    ++calculations_;
    render();
    // The title and the results, spoken where the user is.
    QStringList said{c_->labelv->text()};
    // Only fields left visible are announced after the title, joined by commas.
    for (QLabel* field : c_->fields)
        if (!field->isHidden())
            said << field->text();
    core::announce(host_, said.join(QStringLiteral(", ")));
}

void GeometryPanel::clearCommand()
{
    c_->state.clear();
    render();
}

void GeometryPanel::determinationSwitch()
{
    const auto choice = geometry::determinationSwitch(c_->state.determined());
    // A switch is applied only when it stays in the current family. Otherwise the click does
    // nothing.
    if (choice && choice->family == placeOf(c_->state.selection()).family)
        selectKind(choice->kind);
}

void GeometryPanel::render()
{
    const PanelState& state = c_->state;
    c_->rendering = true;
    // Only slot texts that differ are written, so textChanged fires only for real changes, and
    // only while rendering is set.
    for (int i = 0; i < 4; ++i)
        if (c_->Text[size_t(i)]->text() != state.slotText(i))
            c_->Text[size_t(i)]->setText(state.slotText(i));
    c_->rendering = false;
    c_->labelv->setText(core::translated("geometry", state.title()));
    for (const FieldInfo& info : fieldTable())
        c_->field(info.field)->setText(core::translated("geometry", state.field(info.field)));
    // The focus parts of the shell are optional. Each one follows focusAvailable only when it
    // exists.
    if (shell_.callfocus) {
        core::setForeground(shell_.callfocus,
                            state.focusAvailable() ? core::colours::black : core::colours::grey);
        if (auto* launcher = qobject_cast<core::ClickLabel*>(shell_.callfocus))
            launcher->setShownDisabled(!state.focusAvailable());
    }
    if (shell_.focus)
        shell_.focus->setEnabled(state.focusAvailable());
    emit workingChanged();
}

} // namespace geometry

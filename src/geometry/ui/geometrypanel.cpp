/*
 * Builds the geometry panel's controls and runs its start-up selection. The panel keeps its
 * widgets in a Controls block that it owns, answers the result, card and working queries from that
 * block's state, and creates the working window only when it is first asked for.
 */
#include "geometry/ui/geometrypanel.h"
#include "geometry/ui/panel_controls.h"

#include "core/ui/clicklabel.h"
#include "core/ui/colors.h"
#include "geometry/ui/workingwindow.h"

#include <QComboBox>
#include <QLabel>

namespace geometry {

// c_ is allocated here and deleted in the destructor. The build steps run before connectControls,
// so every control already exists when it is connected.
GeometryPanel::GeometryPanel(QWidget* host, const ShellControls& shell)
    : QObject(host), c_(new Controls), shell_(shell), host_(host)
{
    setObjectName(QStringLiteral("geometryPanel"));
    buildLeftColumn();
    buildInputPanel();
    buildKeypad();
    buildResults();
    connectControls();

    // The configuration of the first method until load() runs the selection.
    applyRow(methodRow(Selection{}), false);
    setEditCaptions(0);
    render();
}

GeometryPanel::~GeometryPanel()
{
    delete c_;
}

void GeometryPanel::load()
{
    // Figure picture.
    showPicture(family::Triangle, 0);
    resetSlotFlags();
    // First kind and method of the Triangle family.
    c_->state.select(selectionAt(family::Triangle, 0));
    highlightFamily(family::Triangle);
    showFamilyList(family::Triangle);
    selectKind(0);
    selectMethod(0);
    // Title and Edit captions.
    c_->state.select(Selection{});
    sv0(0);
    render();
}

void GeometryPanel::setSlotAlignment(Qt::Alignment alignment)
{
    for (SlotEdit* box : c_->Text)
        box->setAlignment(alignment);
}

bool GeometryPanel::anyResultShown() const
{
    return c_->state.anyResultShown();
}

CardInput GeometryPanel::cardInput() const
{
    return c_->state.cardInput(unit_);
}

const Working& GeometryPanel::working() const
{
    return c_->state.working();
}

WorkingWindow* GeometryPanel::workingWindow() const
{
    return working_;
}

WorkingWindow* GeometryPanel::showWorking()
{
    // working_ is a QPointer, so it turns null once the window is deleted, and the next call
    // builds a new one. An existing window is only brought to the front.
    if (!working_)
        working_ = new WorkingWindow(*this, host_->window());
    working_->show();
    working_->raise();
    working_->activateWindow();
    return working_;
}

} // namespace geometry

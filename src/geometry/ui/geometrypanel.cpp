#include "geometry/ui/geometrypanel.h"
#include "geometry/ui/panel_controls.h"

#include "core/ui/clicklabel.h"
#include "core/ui/colors.h"

#include <QComboBox>
#include <QLabel>

namespace geometry {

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
    c_->labelv->setText(kindTitle(Selection{}));
    setEditCaptions(0);
    setFocusAvailable(false);
}

GeometryPanel::~GeometryPanel()
{
    delete c_;
}

void GeometryPanel::load()
{
    // Figure picture.
    showPicture(family::Triangle, 0);
    // Sqr(x) and Lock flags.
    for (int i = 0; i < 4; ++i) {
        c_->sqrflag[size_t(i)] = false;
        core::setForeground(c_->cstx[size_t(i)], core::colours::grey);
        c_->lockflag[size_t(i)] = false;
        core::setForeground(c_->lktx[size_t(i)], core::colours::grey);
        c_->Text[size_t(i)]->setReadOnly(false);
    }
    // First kind and method of the Triangle family.
    c_->family = family::Triangle;
    highlightFamily(family::Triangle);
    showFamilyList(family::Triangle);
    selectKind(0);
    selectMethod(0);
    // Title and Edit captions.
    c_->labelv->setText(kindTitle(Selection{}));
    sv0(0);
    setFocusAvailable(false);
}

void GeometryPanel::setSlotAlignment(Qt::Alignment alignment)
{
    for (SlotEdit* box : c_->Text)
        box->setAlignment(alignment);
}

bool GeometryPanel::anyResultShown() const
{
    for (const FieldInfo& info : fieldTable())
        if (focusShowsFor(info.field) && c_->field(info.field)->text() != info.initialCaption)
            return true;
    return false;
}

CardInput GeometryPanel::cardInput() const
{
    CardInput input;
    input.selection = selection();
    for (int i = 0; i < 4; ++i)
        input.slotInputs[size_t(i)] = SlotInput{c_->Text[size_t(i)]->text(), c_->sqrflag[size_t(i)]};
    for (const FieldInfo& info : fieldTable())
        input.captions[size_t(info.field)] = c_->field(info.field)->text();
    return input;
}

} // namespace geometry

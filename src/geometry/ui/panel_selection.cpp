// Family, kind and method selection: applying catalogue rows to the window.
#include "geometry/ui/geometrypanel.h"
#include "geometry/ui/panel_controls.h"

#include "core/logic/twips.h"
#include "core/ui/clicklabel.h"
#include "core/ui/colors.h"
#include "core/ui/fonts.h"
#include "core/ui/pictures.h"
#include "core/ui/translation.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QMetaObject>
#include <QPixmap>
#include <QSignalBlocker>

namespace geometry {

namespace {
constexpr int resultLeft = 5400, resultWidth = 4200, resultHeight = 375;

void setIndexQuietly(QComboBox* list, int index)
{
    const QSignalBlocker blocker(list);
    list->setCurrentIndex(index);
}
} // namespace

// Sizes a slot caption to run from its own left edge to the fixed right edge (left 300 gives a
// width of core::twips(2070)). The narrowed font is set before measuring, so a word-wrapped
// caption gets the height its text needs at that width, and any other caption gets its one-line
// height hint.
void placeSlotCaption(QLabel* label, int left, int top, double pointSize, int stretch)
{
    constexpr int captionRight = 2370; // slot captions end before the slots (left 2400)
    label->setFont(core::narrowed(core::font(core::segoeSemibold, pointSize, true), stretch));
    const int width = core::twips(captionRight - left);
    const int height = label->wordWrap() ? label->heightForWidth(width) : label->sizeHint().height();
    label->setGeometry(core::twips(left), core::twips(top), width, height);
}

// The selection the panel shows: lists without handling hold only the entry
// already selected, so the state and the lists always agree.
Selection GeometryPanel::selection() const
{
    return c_->state.selection();
}

// Finds a kind's method list by the methodList name in its catalogue row. It returns null for a
// family or kind out of range, or when no list is registered under that name, so every caller must
// check the result.
QComboBox* GeometryPanel::methodListOf(int familyIndex, int kind) const
{
    if (familyIndex < 0 || familyIndex >= familyCount)
        return nullptr;
    const auto& kinds = catalogue()[size_t(familyIndex)].kinds;
    if (kind < 0 || kind >= int(kinds.size()))
        return nullptr;
    auto found = c_->methodLists.find(kinds[size_t(kind)].methodList);
    return found == c_->methodLists.end() ? nullptr : found->second;
}

void GeometryPanel::selectFamily(int familyIndex)
{
    if (familyIndex < 0 || familyIndex >= familyCount)
        return;
    applyFamily(familyIndex);
}

// Sets the current family's list quietly, then runs the kind's handling only if the catalogue row
// says that list has handling; otherwise the list just shows the entry. A kind outside the list's
// entries is ignored.
void GeometryPanel::selectKind(int kind)
{
    const int familyIndex = placeOf(selection()).family;
    QComboBox* list = c_->familyLists[size_t(familyIndex)];
    if (kind < 0 || kind >= list->count())
        return;
    setIndexQuietly(list, kind);
    if (catalogue()[size_t(familyIndex)].familyListHandlesSelection)
        applyKind(kind);
}

void GeometryPanel::selectMethod(int method)
{
    const SelectionPlace current = placeOf(selection());
    QComboBox* list = methodListOf(current.family, current.kind);
    if (!list || method < 0 || method >= list->count())
        return;
    setIndexQuietly(list, method);
    // The kind row is read from the stored selection, which still holds the previous method here.
    if (kindRow(selection()).methodListHandlesSelection)
        applyMethod(method);
}

// A list's index changed (by the user or by the program): run its handling.
// The activation that follows a user's choice must not run it again.
void GeometryPanel::onListChanged(QComboBox* list, int index)
{
    // Marks the list whose change is being handled, so the activation that follows a user's choice
    // skips it. The queued reset clears the mark once control returns to the event loop, so a mark
    // left by a program change, which has no activation after it, cannot swallow a later choice.
    c_->changedList = list;
    QMetaObject::invokeMethod(
        this, [this] { c_->changedList = nullptr; }, Qt::QueuedConnection);
    runListHandling(list, index);
}

// The user chose an entry; choosing the entry already selected runs the
// handling too.
void GeometryPanel::onListActivated(QComboBox* list, int index)
{
    if (c_->changedList == list) {
        c_->changedList = nullptr;
        return;
    }
    // A user's choice of a different entry is handled through the change signal that
    // setCurrentIndex emits. Returning here keeps the handling from running twice, so it runs at
    // the end only when the entry already selected is chosen again.
    if (list->currentIndex() != index) {
        list->setCurrentIndex(index);
        return;
    }
    runListHandling(list, index);
}

void GeometryPanel::runListHandling(QComboBox* list, int index)
{
    // A negative index is ignored (an empty list or one with no entry selected).
    if (index < 0)
        return;
    const SelectionPlace current = placeOf(selection());
    const KindRow& kind = kindRow(selection());
    const FamilyRow& familyRow = catalogue()[size_t(current.family)];
    // A list is matched against the current family's list and the current kind's method list;
    // hidden lists match neither and do nothing. Indices beyond the catalogue row's kinds or
    // methods are also ignored.
    if (list == c_->familyLists[size_t(current.family)]) {
        if (familyRow.familyListHandlesSelection && index < int(familyRow.kinds.size()))
            applyKind(index);
        return;
    }
    if (list == methodListOf(current.family, current.kind) && kind.methodListHandlesSelection &&
        index < int(kind.methods.size()))
        applyMethod(index);
}

void GeometryPanel::applyFamily(int familyIndex)
{
    // A new family starts over at its first kind and first method, with slot 0 active and focused.
    // The launchers, picture, both lists and the row's layout follow. Then the state stores the
    // selection, the boxes are emptied, the fields are reset and render draws the result.
    sv0(0);
    c_->Text[0]->setFocus(Qt::OtherFocusReason);
    highlightFamily(familyIndex);
    showPicture(familyIndex, 0);
    showFamilyList(familyIndex);
    showMethodList(familyIndex, 0);
    const Selection first = selectionAt(familyIndex, 0);
    // False: a note that the row hides on a method choice still shows when a family is opened.
    applyRow(methodRow(first), false);
    c_->state.select(first);
    rptt();
    c_->state.resetFields();
    render();
}

void GeometryPanel::applyKind(int kind)
{
    const int familyIndex = placeOf(selection()).family;
    // Keeps the family and moves to the first method of the chosen kind. Every method list goes
    // back to its first entry.
    const Selection first = selectionAt(familyIndex, kind);
    showPicture(familyIndex, kind);
    c_->state.select(first);
    showMethodList(familyIndex, kind);
    applyRow(methodRow(first), false);
    rptt();
    c_->state.resetFields();
    render();
    c_->Text[0]->setFocus(Qt::OtherFocusReason);
}

void GeometryPanel::applyMethod(int method)
{
    const SelectionPlace current = placeOf(selection());
    const Selection chosen = selectionAt(current.family, current.kind, method);
    // True: a row with noteHiddenOnMethodChoice shows no note after the user picks a method.
    applyRow(methodRow(chosen), true);
    c_->state.select(chosen);
    rptt();
    c_->state.resetFields();
    render();
    c_->Text[0]->setFocus(Qt::OtherFocusReason);
}

void GeometryPanel::highlightFamily(int familyIndex)
{
    // Only the chosen family's launcher is checked and highlighted, and only its le entry is
    // visible; all the others are reset.
    for (int i = 0; i < familyCount; ++i) {
        core::setForeground(c_->launchers[size_t(i)],
                            i == familyIndex ? core::colours::highlight : core::colours::buttonText);
        c_->launchers[size_t(i)]->setChecked(i == familyIndex);
        c_->le[size_t(i)]->setVisible(i == familyIndex);
    }
}

void GeometryPanel::showFamilyList(int familyIndex)
{
    for (int i = 0; i < familyCount; ++i) {
        QComboBox* list = c_->familyLists[size_t(i)];
        // The visible family list starts at its first kind. Label14's buddy moves so that its
        // mnemonic focuses the list now shown.
        if (i == familyIndex)
            setIndexQuietly(list, 0);
        list->setVisible(i == familyIndex);
    }
    c_->Label14->setBuddy(c_->familyLists[size_t(familyIndex)]);
}

void GeometryPanel::showMethodList(int familyIndex, int kind)
{
    QComboBox* shown = methodListOf(familyIndex, kind);
    for (auto& [name, list] : c_->methodLists) {
        // Hidden lists are reset too, so a kind opened later starts at its first method. If
        // methodListOf returns null, no list is shown and Label7 gets no buddy.
        setIndexQuietly(list, 0);
        list->setVisible(list == shown);
    }
    // Screen readers name the shown list by the caption beside it.
    c_->Label7->setBuddy(shown);
}

void GeometryPanel::showPicture(int familyIndex, int kind)
{
    // A picture that cannot be read leaves the previous one in place.
    const auto picture = core::loadDataPicture(picturePath(familyIndex, kind), c_->pic->devicePixelRatioF());
    if (!picture)
        return;
    QImage image = *picture;
    const QSizeF shown = image.deviceIndependentSize();
    // The picture is shrunk only when it is larger than the label in device-independent size,
    // keeping its aspect ratio. The target is multiplied by the pixel ratio, and that ratio is set
    // again on the copy. Example: 800×600 pixels at ratio 2 shows as 400×300; a 200×200 label
    // makes it 400×300 pixels, shown as 200×150.
    if (shown.width() > c_->pic->width() || shown.height() > c_->pic->height()) {
        const qreal ratio = image.devicePixelRatio();
        image = image.scaled(c_->pic->size() * ratio, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        image.setDevicePixelRatio(ratio);
    }
    c_->pic->setPixmap(QPixmap::fromImage(image));
}

void GeometryPanel::applyRow(const MethodRow& row, bool methodChoice)
{
    // Hides the slots past the row's count: 3 slots gives txmod(1), which shows slots 0 to 2.
    // txmod ignores a count outside 1 to 4.
    txmod(4 - row.slotCount());

    // Marks the captions this row places; every caption left unmarked afterwards, including those
    // of the previous row, is hidden.
    std::array<bool, captionCount> used{};
    // The slots are named for screen readers. The loop stops at the smaller of the caption count
    // and the number of boxes.
    for (size_t slot = 0; slot < row.slotCaptions.size() && slot < c_->Text.size(); ++slot) {
        const QString caption = core::translated("geometry", row.slotCaptions[slot].text);
        c_->Text[slot]->setAccessibleName(caption);
        c_->cstx[slot]->setAccessibleName(tr("Sqr(x) ") + caption);
        c_->lktx[slot]->setAccessibleName(tr("Lock ") + caption);
        c_->SV[slot]->setAccessibleName(tr("Slot %1 ").arg(slot + 1) + caption);
    }
    for (const SlotCaption& slotCaption : row.slotCaptions) {
        QLabel* label = c_->caption(slotCaption.caption);
        label->setText(core::translated("geometry", slotCaption.text));
        placeSlotCaption(label, captionInfo(slotCaption.caption).left, slotCaption.top, slotCaption.pointSize,
                         c_->captionStretch);
        label->show();
        used[size_t(slotCaption.caption)] = true;
    }
    for (int i = 0; i < captionCount; ++i)
        if (!used[size_t(i)])
            c_->captions[size_t(i)]->hide();

    std::array<bool, fieldCount> shown{};
    // The i-th result goes on the i-th row top, whichever field it is. Results beyond the number
    // of row tops are not placed, and every field they leave unplaced is hidden.
    for (size_t row_ = 0; row_ < row.results.size() && row_ < resultRowTops.size(); ++row_) {
        QLabel* label = c_->field(row.results[row_]);
        label->setGeometry(core::twips(resultLeft), core::twips(resultRowTops[row_]),
                           core::twips(resultWidth), core::twips(resultHeight));
        label->show();
        shown[size_t(row.results[row_])] = true;
    }
    for (int i = 0; i < fieldCount; ++i)
        if (!shown[size_t(i)])
            c_->fields[size_t(i)]->hide();

    // The note shows unless this is a method choice and the row hides its note on one.
    if (row.note && !(methodChoice && row.noteHiddenOnMethodChoice)) {
        c_->labelattention->setText(core::translated("geometry", *row.note));
        c_->labelattention->show();
    } else {
        c_->labelattention->hide();
    }
}

} // namespace geometry

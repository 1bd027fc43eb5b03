// Building the panel's widgets on the host and wiring their events.
#include "geometry/ui/geometrypanel.h"
#include "geometry/ui/panel_controls.h"

#include "core/ui/accessibility.h"
#include "core/ui/clicklabel.h"
#include "core/ui/colors.h"
#include "core/ui/controlname.h"
#include "core/ui/fonts.h"
#include "core/ui/layout.h"
#include "core/ui/pictures.h"
#include "core/ui/translation.h"
#include "core/ui/window.h"

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <algorithm>

namespace geometry {

namespace colours = core::colours;

// The left column of frmmain (twips): group labels, family launchers and
// their marker lines.
namespace leftColumn {
inline constexpr int launcherLeft = 60;
inline constexpr int launcherWidth = 1035;
// The marker column starts 60 twips right of the launchers, which end at 60 + 1035 = 1095. The
// group labels run from x 0 to markerLeft + 45 = 1200, so each one spans both the launchers and
// their markers.
inline constexpr int markerLeft = 1155;    // marker lines le(i) / lle(i), 360 tall
// Each group label sits 30 twips above its first launcher: 60 + 285 + 30 = 375 for the first
// family, and 3000 + 285 + 30 = 3315 for the fourth. By position, launchers 0 to 2 fall under
// Label21 and launchers 3 to 7 fall under Label1.
inline constexpr int groupPlaneTop = 60;   // Label21
inline constexpr int groupSolidTop = 3000; // Label1
inline constexpr int groupHeight = 285;
// Family launchers 0..7: top and height.
inline constexpr int familyTops[8] = {375, 840, 1305, 3315, 3780, 4380, 4845, 5445};
// Families 4 and 6 are 540 tall, the rest 405. The 360-tall marker line is centred on each
// launcher by integer halving: (405 - 360) / 2 = 22, and (540 - 360) / 2 = 90.
inline constexpr int familyHeights[8] = {405, 405, 405, 405, 540, 405, 540, 405};
} // namespace leftColumn

namespace {

// Input panel (twips).
constexpr int frameLeft = 1320, frameTop = 120, frameWidth = 3975;
// The caption column ends at 1440 + 930 = 2370, 30 twips before the lists and slots start at 2400.
constexpr int listCaptionLeft = 1440, listCaptionWidth = 930;
constexpr int listLeft = 2400, listWidth = 2820, listHeight = 360; // to the frame's right edge
constexpr int familyListTop = 180, methodListTop = 660;
constexpr int slotLeft = 2400, slotWidth = 2415, slotHeight = 495;
// The toggles start 30 twips past the slot's right edge (2400 + 2415 = 4815) and end at 5280,
// inside the frame's right edge at 1320 + 3975 = 5295. Two toggles stack in one slot: the second
// one, 255 lower and 240 tall, ends exactly at the slot height of 495.
constexpr int toggleLeft = 4845, toggleWidth = 435, toggleHeight = 240;

// Below the frame (twips): the calc / cleara pictures, the keypad, and the
// slot markers in a column at the right edge.
constexpr int keyRowTops[4] = {3795, 4200, 4605, 5010};
// Keys are 540 wide on a 585 pitch and 375 tall on a 405 pitch, which leaves a 45-twip gap between
// columns and a 30-twip gap between rows.
constexpr int keyColumnLefts[3] = {3390, 3975, 4560};
constexpr int keyWidth = 540, keyHeight = 375;
constexpr int markerLeft = 5130, markerSize = 150;
// The 180 click target is offset 15 twips left and up from the 150 marker: (180 - 150) / 2. This
// centres the target on the marker.
constexpr int targetLeft = 5115, targetSize = 180;
// The pictures end at 1365 + 1995 = 3360, 30 twips left of the first keypad column at 3390.
// calcTop matches the third key row.
constexpr int pictureLeft = 1365, pictureWidth = 1995, pictureHeight = 390;
constexpr int clearTop = 4005, calcTop = 4605;

// Right half (twips).
constexpr int boardLeft = 5400, boardTop = 120, boardWidth = 4215, boardHeight = 2550;
// The picture sits 900 twips into the board. The Sample label, starting 60 in, is picLeft -
// boardLeft - 90 = 810 wide, so it stops 30 twips short of the picture.
constexpr int picLeft = 6300, picTop = 240, picWidth = 2415, picHeight = 2295;
constexpr int resultLeft = 5400, resultWidth = 4200, resultHeight = 375;
// The title row starts below the board, whose bottom is at 120 + 2550 = 2670.
constexpr int titleTop = 2880, titleHeight = 390;
constexpr int noteTop = 5280, noteHeight = 270;

// The widest face (QFont stretch) in which every caption the catalogue puts
// in the slot caption column shows whole, each at its own size and place.
int captionColumnStretch(const std::array<QLabel*, captionCount>& labels)
{
    // Each caption the catalogue places in the column, across every family, kind and method, is
    // gathered into one flat list, so that each trial stretch walks it without re-nesting.
    std::vector<const SlotCaption*> captions;
    for (const FamilyRow& family : catalogue())
        for (const KindRow& kind : family.kinds)
            for (const MethodRow& method : kind.methods)
                for (const SlotCaption& caption : method.slotCaptions)
                    captions.push_back(&caption);
    // For a trial stretch, each caption label in turn is given each of its texts, at that text's
    // own top and point size. The trial fails at the first text that core::cutTexts reports as
    // cut. The labels are left holding the last text tried, so callers must set each label's text
    // and place afterwards.
    const auto fitsAt = [&](int stretch) {
        return std::all_of(captions.cbegin(), captions.cend(), [&](const SlotCaption* caption) {
            QLabel* label = labels[size_t(caption->caption)];
            label->setText(core::translated("geometry", caption->text));
            placeSlotCaption(label, captionInfo(caption->caption).left, caption->top, caption->pointSize,
                             stretch);
            return core::cutTexts(label).isEmpty();
        });
    };
    // This returns the first entry of core::narrowings at which every caption fits. If none fits,
    // it returns the last entry, so the result is always a member of core::narrowings.
    const auto found = std::find_if(core::narrowings.cbegin(), core::narrowings.cend(), fitsAt);
    return found == core::narrowings.cend() ? core::narrowings.back() : *found;
}

// Gives `label` the widest face in which each of `texts` shows whole.
void narrowForTexts(QLabel* label, const QStringList& texts)
{
    // Every text is measured on the same label in its current font. groupStretch picks one stretch
    // for the whole set, and the label is then given its own font narrowed to that stretch.
    QList<core::LabelText> shown;
    for (const QString& text : texts)
        shown.append({label, text, label->font()});
    label->setFont(core::narrowed(label->font(), core::groupStretch(shown)));
}

} // namespace

void PanelList::changeEvent(QEvent* event)
{
    // Until the pop-up is first wanted, a new face changes only the list.
    if (event->type() == QEvent::FontChange && !popupReady_) {
        QWidget::changeEvent(event);
        return;
    }
    QComboBox::changeEvent(event);
}

void PanelList::showPopup()
{
    if (!popupReady_) {
        // The flag is set first so that later font changes pass through changeEvent to QComboBox.
        // The synthetic event then gives the pop-up the font it missed while it was skipped.
        popupReady_ = true;
        // The pop-up takes the list's face as on any change of face.
        QEvent fontChange(QEvent::FontChange);
        QComboBox::changeEvent(&fontChange);
        // Only method lists are built with wideAsEntries set. Their view gets the width of the
        // widest entry in column 0 plus 8 pixels.
        if (wideAsEntries_)
            view()->setMinimumWidth(view()->sizeHintForColumn(0) + 8);
    }
    QComboBox::showPopup();
}

void GeometryPanel::buildLeftColumn()
{
    // Both group labels are centred across the full left column, as measured at the marker-column
    // definitions above.
    auto groupLabel = [this](const char* name, const QString& text, int top) {
        auto* label = new QLabel(text, host_);
        label->setObjectName(QString::fromLatin1(name));
        label->setFont(core::font(core::segoeSemibold, 7.5, true));
        label->setAlignment(Qt::AlignCenter);
        core::setTransparent(label);
        core::place(label, 0, top, leftColumn::markerLeft + 45, leftColumn::groupHeight);
        return label;
    };
    c_->Label21 = groupLabel("Label21", tr("Plane Geometry"), leftColumn::groupPlaneTop);
    c_->Label1 = groupLabel("Label1", tr("Solid Geometry"), leftColumn::groupSolidTop);

    const auto& families = catalogue();
    // Launchers, their marker lines and the catalogue's families share an index, and catalogue
    // order decides each position. Only launcher 0 starts checked and highlighted, and only its
    // marker line starts visible. OneOfGroup lets just one launcher stay checked.
    for (int i = 0; i < familyCount; ++i) {
        auto* launcher =
            new core::ClickLabel(core::translated("geometry", families[size_t(i)].launcherCaption), host_);
        launcher->setObjectName(families[size_t(i)].launcher);
        launcher->setWordWrap(true);
        launcher->setSpaceRunsAsLines(true);
        launcher->setAlignment(Qt::AlignCenter);
        launcher->setFont(core::font(core::segoeSemibold, 7.5, true));
        core::setBackground(launcher, colours::paleBlue);
        core::setForeground(launcher, i == 0 ? colours::highlight : colours::buttonText);
        core::place(launcher, leftColumn::launcherLeft, leftColumn::familyTops[i], leftColumn::launcherWidth,
                    leftColumn::familyHeights[i]);
        launcher->setCursor(Qt::PointingHandCursor);
        launcher->setCheckable(core::ClickLabel::Checkable::OneOfGroup);
        launcher->setChecked(i == 0);
        c_->launchers[size_t(i)] = launcher;

        auto* line = new QFrame(host_);
        line->setObjectName(core::indexedName("le", i));
        core::setBackground(line, colours::blue);
        line->setAutoFillBackground(true);
        // Worked example for family 4: 3780 + (540 - 360) / 2 = 3870. The 360-tall line runs from
        // 3870 to 4230, centred on the launcher that spans 3780 to 4320.
        const int top = leftColumn::familyTops[i] + (leftColumn::familyHeights[i] - 360) / 2;
        core::place(line, leftColumn::markerLeft, top, 30, 360);
        line->setVisible(i == 0);
        c_->le[size_t(i)] = line;
    }
    // This must come after the loop, because leftColumn() reads c_->launchers, and those entries
    // stay null until each launcher is stored.
    core::narrowToFit(leftColumn());
    core::makeArrowGroup(QList<QWidget*>(c_->launchers.cbegin(), c_->launchers.cend()));
}

QList<QWidget*> GeometryPanel::inputOrder() const
{
    // The order is: the family lists; then each kind's method list in catalogue order (at() throws
    // if a kind names a list not in the map); then for each slot its box, Sqr(x) and Lock; then
    // Clear and Calculate; then the keypad row by row as it appears on screen; and last the slot
    // targets. Hidden widgets are included.
    QList<QWidget*> order(c_->familyLists.cbegin(), c_->familyLists.cend());
    for (const FamilyRow& family : catalogue())
        for (const KindRow& kind : family.kinds)
            order << c_->methodLists.at(kind.methodList);
    for (size_t i = 0; i < 4; ++i)
        order << c_->Text[i] << c_->cstx[i] << c_->lktx[i];
    order << c_->cleara << c_->calc;
    // The keys are listed in on-screen order. The index order 0 to 9 would not give top-to-bottom,
    // left-to-right.
    for (int key : {7, 8, 9, 4, 5, 6, 1, 2, 3})
        order << c_->key[size_t(key)];
    order << c_->keypoint << c_->key[0] << c_->BackSpace;
    for (core::ClickLabel* target : c_->SV)
        order << target;
    return order;
}

QList<QWidget*> GeometryPanel::resultOrder() const
{
    return {c_->labeldetermine};
}

QList<QWidget*> GeometryPanel::leftColumn() const
{
    // The two group labels come first, followed by the launchers in family order.
    QList<QWidget*> column = {c_->Label21, c_->Label1};
    for (core::ClickLabel* launcher : c_->launchers)
        column.append(launcher);
    return column;
}

void GeometryPanel::buildInputPanel()
{
    c_->Shape2 = new QFrame(host_);
    c_->Shape2->setObjectName(QStringLiteral("Shape2"));
    c_->Shape2->setFrameShape(QFrame::Box);
    c_->Shape2->setFrameShadow(QFrame::Plain);
    c_->Shape2->setLineWidth(1);
    core::setForeground(c_->Shape2, colours::highlight);
    c_->Shape2->setAutoFillBackground(false);
    // The frame has no fill and is lowered at the end of buildResults, so it draws only its
    // one-pixel box behind the input widgets.
    core::place(c_->Shape2, frameLeft, frameTop, frameWidth, frameHeights[1]);

    auto listCaption = [this](const char* name, const QString& text, int top) {
        auto* label = new QLabel(text, host_);
        label->setObjectName(QString::fromLatin1(name));
        label->setFont(core::font(core::segoeSemibold, 10.5, true));
        core::setForeground(label, colours::highlight);
        core::setTransparent(label);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        core::place(label, listCaptionLeft, top, listCaptionWidth, listHeight);
        return label;
    };
    c_->Label14 = listCaption("Label14", tr("Type*"), familyListTop);
    c_->Label7 = listCaption("Label7", tr("Method*"), methodListTop);
    // The two list captions are narrowed together, so they share one face.
    core::narrowToFit({c_->Label14, c_->Label7});

    const auto& families = catalogue();
    // Each family gets one list with an entry per kind. Each kind gets its own method list, with
    // an entry per method, placed at the same spot. Only the first family's list and the method
    // list of that family's first kind start visible. The first kind is identified by comparing
    // the kind's address with that of kinds.front().
    for (int f = 0; f < familyCount; ++f) {
        const FamilyRow& family = families[size_t(f)];
        auto* list = new PanelList(host_, false);
        list->setObjectName(family.familyList);
        for (const KindRow& kind : family.kinds)
            list->addItem(core::translated("geometry", kind.entry));
        list->setFont(core::font(core::segoeSemibold, 9.75, true));
        core::setBackground(list, colours::skyBlue);
        core::place(list, listLeft, familyListTop, listWidth, listHeight);
        list->setVisible(f == 0);
        core::keepFocusWhileStepping(list);
        c_->familyLists[size_t(f)] = list;
        for (const KindRow& kind : family.kinds) {
            auto* methods = new PanelList(host_, true);
            methods->setObjectName(kind.methodList);
            for (const MethodRow& method : kind.methods)
                methods->addItem(core::translated("geometry", method.entry));
            methods->setFont(core::font(core::segoeSemibold, 9, true));
            core::setBackground(methods, colours::paleBlue);
            core::place(methods, listLeft, methodListTop, listWidth, listHeight);
            methods->setVisible(f == 0 && &kind == &family.kinds.front());
            core::keepFocusWhileStepping(methods);
            // Method lists are stored by their object name. Two kinds that share a methodList name
            // would leave only the later list in the map.
            c_->methodLists[kind.methodList] = methods;
        }
    }
    // The list column in one face, narrowed so that the longest entries
    // ("Side a ; Side b ; Side c ; Side d") show whole in the closed lists.
    QList<QWidget*> lists(c_->familyLists.cbegin(), c_->familyLists.cend());
    // The closed lists are narrowed only after all of them exist, so that every list, family or
    // method, ends up in one face.
    for (auto& [name, methods] : c_->methodLists)
        lists.append(methods);
    core::narrowToFit(lists);

    // Each caption label is created hidden and stored at its Caption index. Only Label0bb wraps
    // its text.
    for (const CaptionInfo& info : captionTable()) {
        auto* label = new QLabel(core::translated("geometry", info.initialText), host_);
        label->setObjectName(info.name);
        core::setForeground(label, colours::highlight);
        core::setTransparent(label);
        label->setWordWrap(info.caption == Caption::Label0bb);
        c_->captions[size_t(info.caption)] = label;
        label->hide();
    }
    // captionColumnStretch leaves the labels holding whatever text its trials set last. This loop
    // puts back each label's initial text and place, at the stretch it found.
    c_->captionStretch = captionColumnStretch(c_->captions);
    for (const CaptionInfo& info : captionTable()) {
        QLabel* label = c_->caption(info.caption);
        label->setText(core::translated("geometry", info.initialText));
        placeSlotCaption(label, info.left, info.initialTop, info.pointSize, c_->captionStretch);
    }

    // The four slot boxes share one width and left edge. Their tops come from slotTops.
    for (int i = 0; i < 4; ++i) {
        auto* box = new SlotEdit(host_);
        box->setObjectName(core::indexedName("Text", i));
        box->setFont(core::font(core::segoeSemibold, 14.25, true));
        core::setForeground(box, colours::highlight);
        core::setBackground(box, colours::menuBackground);
        box->setDragEnabled(true);
        box->setAcceptDrops(true);
        core::place(box, slotLeft, slotTops[size_t(i)], slotWidth, slotHeight);
        c_->Text[size_t(i)] = box;

        // The Sqr(x) toggle aligns with the slot's top. The Lock toggle sits 255 below it, so the
        // pair fills the slot's 495-twip height with a 15-twip gap between them.
        auto toggle = [this](const char* name, int i, const QString& text, int top) {
            auto* label = new core::ClickLabel(text, host_);
            label->setObjectName(core::indexedName(name, i));
            label->setFont(core::font(core::segoeSemibold, 7.5, true));
            core::setForeground(label, colours::grey);
            core::setTransparent(label);
            label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            core::place(label, toggleLeft, top, toggleWidth, toggleHeight);
            label->setCursor(Qt::PointingHandCursor);
            label->setCheckable(core::ClickLabel::Checkable::Toggle);
            return label;
        };
        c_->cstx[size_t(i)] = toggle("cstx", i, tr("Sqr(x)"), slotTops[size_t(i)]);
        c_->lktx[size_t(i)] = toggle("lktx", i, tr("Lock"), slotTops[size_t(i)] + 255);
    }
    // The toggle column in one face.
    QList<QWidget*> toggles;
    // All eight toggles are narrowed together, so Sqr(x) and Lock share one face in every slot.
    for (int i = 0; i < 4; ++i)
        toggles << c_->cstx[size_t(i)] << c_->lktx[size_t(i)];
    core::narrowToFit(toggles);
    // The panel opens with three slots. The fourth slot and its two toggles start hidden.
    c_->Text[3]->hide();
    c_->cstx[3]->hide();
    c_->lktx[3]->hide();
}

void GeometryPanel::buildKeypad()
{
    // Keys are placed by row and column index into keyRowTops and keyColumnLefts.
    auto keyButton = [this](const QString& name, const QString& caption, int row, int column) {
        auto* button = new QPushButton(caption, host_);
        button->setObjectName(name);
        // Tab reaches the keys; a click leaves the caret where it is.
        button->setFocusPolicy(Qt::TabFocus);
        core::pressOnEnter(button);
        core::markFocus(button);
        button->setFont(core::font(core::segoeSemibold, 12, true));
        core::place(button, keyColumnLefts[column], keyRowTops[row], keyWidth, keyHeight);
        return button;
    };
    // 7 8 9 / 4 5 6 / 1 2 3 / . 0 BackSpace
    for (int d = 0; d < 10; ++d) {
        // Digits 1 to 9 fill rows bottom-up. Worked examples: 7 gives row 2 - 6/3 = 0 and column 6
        // % 3 = 0, the top left; 5 gives row 1, column 1; 1 gives row 2, column 0. Digit 0 goes to
        // the bottom row's middle column, between the point and BackSpace.
        const int row = d == 0 ? 3 : 2 - (d - 1) / 3;
        const int column = d == 0 ? 1 : (d - 1) % 3;
        auto* button = keyButton(core::indexedName("key", d), QString::number(d), row, column);
        core::setForeground(button, colours::white);
        core::setBackground(button, colours::highlight);
        c_->key[size_t(d)] = button;
    }
    c_->keypoint = keyButton(QStringLiteral("keypoint"), QStringLiteral("."), 3, 0);
    core::setForeground(c_->keypoint, colours::white);
    core::setBackground(c_->keypoint, colours::highlight);
    // BackSpace gets only a light grey background. It keeps the default text colour instead of the
    // white-on-highlight of the digits and the point.
    c_->BackSpace = keyButton(QStringLiteral("BackSpace"), QStringLiteral("/"), 3, 2);
    core::setBackground(c_->BackSpace, colours::lightGrey);
    c_->keypoint->setAccessibleName(tr("Decimal point"));
    c_->BackSpace->setAccessibleName(tr("Back Space"));
    // The arrow group runs over the key array in index order 0 to 9, followed by the point and
    // BackSpace.
    QList<QWidget*> keys(c_->key.cbegin(), c_->key.cend());
    keys << c_->keypoint << c_->BackSpace;
    core::makeArrowGroup(keys);

    // Slot markers in a column beside the keypad, joined by short lines.
    for (int i = 0; i < 4; ++i) {
        // Each marker is centred on a keypad row. For row 0: 3795 + (375 - 150) / 2 = 3907.
        const int top = keyRowTops[i] + (keyHeight - markerSize) / 2;
        auto* shape = new QFrame(host_);
        shape->setObjectName(core::indexedName("SL", i));
        shape->setFrameShape(QFrame::Box);
        shape->setFrameShadow(QFrame::Plain);
        core::setForeground(shape, colours::highlight);
        core::setBackground(shape, colours::paleBlue);
        // Only the first marker is filled, matching SV0, the one target that starts checked.
        shape->setAutoFillBackground(i == 0);
        core::place(shape, markerLeft, top, markerSize, markerSize);
        c_->SL[size_t(i)] = shape;

        auto* target = new core::ClickLabel(host_);
        target->setObjectName(core::indexedName("SV", i));
        target->setAccessibleName(tr("Slot %1").arg(i + 1));
        core::setTransparent(target);
        // Targets are created before the joining lines, and any widget made later stacks above
        // them. The targets are raised after the loop below so that clicks reach them.
        core::place(target, targetLeft, top - (targetSize - markerSize) / 2, targetSize, targetSize);
        target->setCursor(Qt::PointingHandCursor);
        target->setCheckable(core::ClickLabel::Checkable::OneOfGroup);
        target->setChecked(i == 0);
        c_->SV[size_t(i)] = target;
    }
    const char* lineNames[3] = {"Line7", "Line8", "Line9"};
    for (int i = 0; i < 3; ++i) {
        auto* line = new QFrame(host_);
        line->setObjectName(QString::fromLatin1(lineNames[i]));
        core::setBackground(line, colours::highlight);
        line->setAutoFillBackground(true);
        // A line joins marker i to marker i + 1. For i = 0 it runs from the first marker's bottom,
        // 3795 + 262 = 4057, to the second marker's top, 4200 + 112 = 4312, a height of 255.
        const int top = keyRowTops[i] + (keyHeight + markerSize) / 2;
        const int bottom = keyRowTops[i + 1] + (keyHeight - markerSize) / 2;
        // The line is 15 wide, starting 7 left of the marker column's centre at 5130 + 75 = 5205.
        core::place(line, markerLeft + markerSize / 2 - 7, top, 15, bottom - top);
        c_->lines[size_t(i)] = line;
    }
    for (core::ClickLabel* target : c_->SV)
        target->raise();
    core::makeArrowGroup(QList<QWidget*>(c_->SV.cbegin(), c_->SV.cend()));

    // Both command pictures keep their aspect ratio inside the same 1995 by 390 box.
    c_->cleara = core::makePictureButton(
        host_, QStringLiteral("cleara"), QStringLiteral("\\Data\\Image\\Button\\cleara.png"), tr("Clear"),
        pictureLeft, clearTop, pictureWidth, pictureHeight, core::PictureFit::KeepAspect);
    c_->calc = core::makePictureButton(
        host_, QStringLiteral("calc"), QStringLiteral("\\Data\\Image\\Button\\calc.png"), tr("Calculate"),
        pictureLeft, calcTop, pictureWidth, pictureHeight, core::PictureFit::KeepAspect);
    for (core::ClickLabel* button : {c_->cleara, c_->calc})
        if (button->pixmap().isNull()) { // the word stands in for the picture
            button->setFont(core::font(core::segoeSemibold, 10.5, true));
            core::setForeground(button, colours::highlight);
        }
}

void GeometryPanel::buildResults()
{
    c_->board = new QFrame(host_);
    c_->board->setObjectName(QStringLiteral("board"));
    core::setBackground(c_->board, colours::white);
    c_->board->setAutoFillBackground(true);
    core::place(c_->board, boardLeft, boardTop, boardWidth, boardHeight);

    c_->labelsample = new QLabel(tr("Sample:"), host_);
    c_->labelsample->setObjectName(QStringLiteral("labelsample"));
    c_->labelsample->setFont(core::font(core::segoeSemibold, 9, true));
    core::setTransparent(c_->labelsample);
    // The Sample label sits 60 twips inside the board's top-left corner and is narrowed alone, to
    // fit its own caption.
    core::place(c_->labelsample, boardLeft + 60, boardTop + 60, picLeft - boardLeft - 90, 300);
    core::narrowToFit({c_->labelsample});

    c_->pic = new QLabel(host_);
    c_->pic->setObjectName(QStringLiteral("pic"));
    c_->pic->setAlignment(Qt::AlignCenter);
    core::setTransparent(c_->pic);
    core::place(c_->pic, picLeft, picTop, picWidth, picHeight);

    c_->labelv = new QLabel(host_);
    c_->labelv->setObjectName(QStringLiteral("labelv"));
    c_->labelv->setAlignment(Qt::AlignCenter);
    c_->labelv->setFont(core::font(core::segoeSemibold, 12, true));
    core::setBackground(c_->labelv, colours::paleBlue);
    core::place(c_->labelv, resultLeft, titleTop, resultWidth, titleHeight);
    // The title row is narrowed once to a face in which every kind's title shows whole. Switching
    // kinds then needs no re-measuring.
    QStringList titles;
    for (const FamilyRow& family : catalogue())
        for (const KindRow& kind : family.kinds)
            titles << core::translated("geometry", kind.title);
    narrowForTexts(c_->labelv, titles);

    for (const FieldInfo& info : fieldTable()) {
        QLabel* label = nullptr;
        // Only the labeldetermine field is a ClickLabel, so only that field can be clicked, and
        // connectControls wires it to determinationSwitch.
        if (info.field == Field::labeldetermine) {
            c_->labeldetermine = new core::ClickLabel(host_);
            c_->labeldetermine->setCursor(Qt::PointingHandCursor);
            label = c_->labeldetermine;
        } else {
            label = new QLabel(host_);
        }
        label->setObjectName(info.name);
        label->setText(core::translated("geometry", info.initialCaption));
        // The tooltip is the translated initial caption with its last character dropped.
        label->setToolTip(core::translated("geometry", info.initialCaption).chopped(1));
        label->setFont(core::font(core::verdana, 14.25));
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        label->setIndent(4);
        core::setBackground(label, info.background);
        // Each field starts on the first result row and hidden. It is stored at its Field index.
        core::place(label, resultLeft, resultRowTops[0], resultWidth, resultHeight);
        label->hide();
        c_->fields[size_t(info.field)] = label;
    }
    // The result rows in one face, by their first captions.
    core::narrowToFit(QList<QWidget*>(c_->fields.cbegin(), c_->fields.cend()));

    c_->labelattention = new QLabel(host_);
    c_->labelattention->setObjectName(QStringLiteral("labelattention"));
    c_->labelattention->setAlignment(Qt::AlignCenter);
    c_->labelattention->setFont(core::font(core::segoeSemibold, 9, true));
    core::setForeground(c_->labelattention, colours::black);
    core::setTransparent(c_->labelattention);
    core::place(c_->labelattention, resultLeft, noteTop, resultWidth, noteHeight);
    // Only methods that carry a note add one here. The note line is narrowed to fit the longest of
    // these and then hidden.
    QStringList notes;
    for (const FamilyRow& family : catalogue())
        for (const KindRow& kind : family.kinds)
            for (const MethodRow& method : kind.methods)
                if (method.note)
                    notes << core::translated("geometry", *method.note);
    narrowForTexts(c_->labelattention, notes);
    c_->labelattention->hide();

    // The frame and the board stand behind everything else.
    c_->board->lower();
    c_->Shape2->lower();
}

void GeometryPanel::connectControls()
{
    // Each launcher carries its own family index into selectFamily.
    for (int i = 0; i < familyCount; ++i)
        connect(c_->launchers[size_t(i)], &core::ClickLabel::clicked, this, [this, i] { selectFamily(i); });

    auto connectList = [this](QComboBox* list) {
        // Each list is wired to both currentIndexChanged and activated. A plain click that changes
        // the index emits both signals, and changedList keeps that from being handled twice.
        connect(list, &QComboBox::currentIndexChanged, this,
                [this, list](int index) { onListChanged(list, index); });
        connect(list, &QComboBox::activated, this, [this, list](int index) { onListActivated(list, index); });
    };
    for (QComboBox* list : c_->familyLists)
        connectList(list);
    for (auto& [name, list] : c_->methodLists)
        connectList(list);

    for (int i = 0; i < 4; ++i) {
        SlotEdit* box = c_->Text[size_t(i)];
        // Pressing the mouse in a slot box and clicking its marker target both make that slot
        // active through sv0. Keyboard focus alone does not make a slot active.
        connect(box, &SlotEdit::pressed, this, [this, i] { sv0(i); });
        // Enter in any slot, the Calculate picture and the shell's calculate action all lead to
        // calculateCommand.
        connect(box, &SlotEdit::enterPressed, this, &GeometryPanel::calculateCommand);
        connect(box, &QLineEdit::textChanged, this, [this, i] { onSlotTextChanged(i); });
        connect(c_->SV[size_t(i)], &core::ClickLabel::clicked, this, [this, i] { sv0(i); });
        connect(c_->cstx[size_t(i)], &core::ClickLabel::clicked, this, [this, i] { toggleSqr(i); });
        connect(c_->lktx[size_t(i)], &core::ClickLabel::clicked, this, [this, i] { toggleLock(i); });
    }
    // Each digit key and the point append their own character through keypadAppend. BackSpace has
    // its own handler.
    for (int d = 0; d < 10; ++d)
        connect(c_->key[size_t(d)], &QPushButton::clicked, this,
                [this, d] { keypadAppend(QString::number(d)); });
    connect(c_->keypoint, &QPushButton::clicked, this, [this] { keypadAppend(QStringLiteral(".")); });
    connect(c_->BackSpace, &QPushButton::clicked, this, &GeometryPanel::keypadBackSpace);

    connect(c_->calc, &core::ClickLabel::clicked, this, &GeometryPanel::calculateCommand);
    connect(c_->cleara, &core::ClickLabel::clicked, this, &GeometryPanel::clearCommand);
    connect(c_->labeldetermine, &core::ClickLabel::clicked, this, &GeometryPanel::determinationSwitch);

    // Each shell action is optional and is connected only when it exists. The shell's clear action
    // and the Clear picture both run clearCommand.
    if (shell_.cut)
        connect(shell_.cut, &QAction::triggered, this, &GeometryPanel::cutCommand);
    if (shell_.copy)
        connect(shell_.copy, &QAction::triggered, this, &GeometryPanel::copyCommand);
    if (shell_.paste)
        connect(shell_.paste, &QAction::triggered, this, &GeometryPanel::pasteCommand);
    if (shell_.remove)
        connect(shell_.remove, &QAction::triggered, this, &GeometryPanel::deleteCommand);
    if (shell_.clear)
        connect(shell_.clear, &QAction::triggered, this, &GeometryPanel::clearCommand);
    if (shell_.calculate)
        connect(shell_.calculate, &QAction::triggered, this, &GeometryPanel::calculateCommand);
}

} // namespace geometry

namespace geometry {

void GeometryPanel::retranslate()
{
    c_->Label21->setText(tr("Plane Geometry"));
    c_->Label1->setText(tr("Solid Geometry"));
    const auto& families = catalogue();
    // List entries are set by index, so this depends on each list still holding its entries in the
    // catalogue order in which buildInputPanel added them.
    for (int f = 0; f < familyCount; ++f) {
        const FamilyRow& family = families[size_t(f)];
        c_->launchers[size_t(f)]->setText(core::translated("geometry", family.launcherCaption));
        for (int k = 0; k < int(family.kinds.size()); ++k) {
            const KindRow& kind = family.kinds[size_t(k)];
            c_->familyLists[size_t(f)]->setItemText(k, core::translated("geometry", kind.entry));
            QComboBox* methods = c_->methodLists.at(kind.methodList);
            for (int m = 0; m < int(kind.methods.size()); ++m)
                methods->setItemText(m, core::translated("geometry", kind.methods[size_t(m)].entry));
        }
    }
    QList<QWidget*> lists(c_->familyLists.cbegin(), c_->familyLists.cend());
    for (auto& [name, methods] : c_->methodLists)
        lists.append(methods);
    // The lists are narrowed again for the new language's entries. Every method list's pop-up is
    // then widened to its new longest entry, whether or not it has been opened yet.
    core::narrowToFit(lists);
    for (auto& [name, methods] : c_->methodLists)
        methods->view()->setMinimumWidth(methods->view()->sizeHintForColumn(0) + 8);

    c_->Label14->setText(tr("Type*"));
    c_->Label7->setText(tr("Method*"));
    // The two list captions are narrowed again together, so after the language change they still
    // share one face.
    core::narrowToFit({c_->Label14, c_->Label7});
    QList<QWidget*> toggles;
    for (size_t i = 0; i < 4; ++i) {
        c_->cstx[i]->setText(tr("Sqr(x)"));
        c_->lktx[i]->setText(tr("Lock"));
        c_->SV[i]->setAccessibleName(tr("Slot %1").arg(i + 1));
        toggles << c_->cstx[i] << c_->lktx[i];
    }
    // The eight toggles are narrowed again together, so they keep one shared face in the new
    // language.
    core::narrowToFit(toggles);
    c_->keypoint->setAccessibleName(tr("Decimal point"));
    c_->BackSpace->setAccessibleName(tr("Back Space"));
    // The accessible name is always set. The visible text is replaced only when the button already
    // shows text, so a button with empty text keeps it empty.
    const auto word = [](core::ClickLabel* button, const QString& text) {
        button->setAccessibleName(text);
        if (!button->text().isEmpty())
            button->setText(text);
    };
    word(c_->cleara, tr("Clear"));
    word(c_->calc, tr("Calculate"));
    c_->labelsample->setText(tr("Sample:"));
    // The Sample label is narrowed again on its own, to fit its translated caption.
    core::narrowToFit({c_->labelsample});

    // The slot captions of the method chosen, in a column face that fits
    // every caption of the catalogue in this language.
    c_->captionStretch = captionColumnStretch(c_->captions);
    // Resetting every caption to its initial text and place undoes the trials of
    // captionColumnStretch. applyRow then puts back the captions of the method that is selected.
    for (const CaptionInfo& info : captionTable()) {
        QLabel* label = c_->caption(info.caption);
        label->setText(core::translated("geometry", info.initialText));
        placeSlotCaption(label, info.left, info.initialTop, info.pointSize, c_->captionStretch);
    }
    // applyRow may change the note line's visibility. That visibility is saved before the call and
    // restored after it, so a retranslation never shows or hides the note.
    const bool noteShown = !c_->labelattention->isHidden();
    applyRow(methodRow(selection()), false);
    c_->labelattention->setVisible(noteShown);
    QStringList notes;
    QStringList titles;
    // Titles and notes are collected in one pass over the catalogue. Each line is then narrowed
    // again for the new language.
    for (const FamilyRow& family : catalogue())
        for (const KindRow& kind : family.kinds) {
            titles << core::translated("geometry", kind.title);
            for (const MethodRow& method : kind.methods)
                if (method.note)
                    notes << core::translated("geometry", *method.note);
        }
    narrowForTexts(c_->labelattention, notes);
    narrowForTexts(c_->labelv, titles);

    for (const FieldInfo& info : fieldTable())
        c_->field(info.field)->setToolTip(core::translated("geometry", info.initialCaption).chopped(1));
    // render writes the state's field texts in the new language. The result rows are therefore
    // narrowed by their current captions, not their initial ones.
    render();
    core::narrowToFit(QList<QWidget*>(c_->fields.cbegin(), c_->fields.cend()));
    // The edit captions are refreshed for the slot the state holds as active.
    setEditCaptions(c_->state.activeSlot());
}

} // namespace geometry

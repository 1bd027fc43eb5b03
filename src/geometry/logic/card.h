#pragma once
// The result card: what it shows for the current figure, from plain values.
#include "geometry/logic/calculation.h"
#include "geometry/logic/catalogue.h"
#include "geometry/logic/working.h"
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

namespace geometry {

struct CardInput {
    Selection selection;
    SlotInputs slotInputs;                    // texts and Sqr(x) states ("slots" is a Qt keyword)
    std::array<QString, fieldCount> captions; // main-window field captions, indexed by Field
    std::optional<Kind> determined;           // the kind the determination field names, if any
    std::array<bool, fieldCount> shown{};     // the field shows a result
    Unit unit = Unit::None;                   // when chosen, on the input and result lines
};

struct CardLine {
    QString name;  // "Square"
    QString value; // caption of the named field, as it stands
};

struct Card {
    QString title;                 // lbltitle
    QString picture;               // relative path "\Data\Image\Shape\..."
    QStringList inputs;            // pr(i) texts
    std::vector<CardLine> results; // l(i) / ll(i)
    int height = 0;                // window height, twips
    int frameHeight = 0;           // Shape1 height, twips
};

Card buildCard(const CardInput& input);

} // namespace geometry

#pragma once
// The formula viewer's table: entry text, picture, window height.
#include <QString>
#include <array>

namespace geometry {

struct FormulaEntry {
    QString entry;   // list entry text
    QString picture; // relative path "\Data\Image\Formula for\..."
    int height;      // window height, twips
};

const std::array<FormulaEntry, 8>& formulaTable();

} // namespace geometry

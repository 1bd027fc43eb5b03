#pragma once
// What the formula sheets say: for each entry of the formula viewer's table
// (same order), the formulas the calculator uses and the conditions under
// which the measurements describe the figure, in columns of panels (one panel
// per kind and method) with the figure pictures that fill a column's foot.
// The sheet pictures are drawn from it, and screen readers read it.
#include <QString>
#include <QStringList>

#include <array>
#include <vector>

namespace geometry {

struct FormulaLine {
    enum class Role { Formula, Condition, Remark };
    Role role;
    QString text;
    QString comment; // set apart after a formula ("Heron's formula")
};

struct FormulaSection {
    QString kind;   // "Triangle"
    QString method; // "Side a ; Side b ; Side c"; may be empty
    std::vector<FormulaLine> lines;
};

struct FormulaColumn {
    std::vector<FormulaSection> sections;
    QStringList figures; // figure picture file names, drawn under the sections
};

struct FormulaSheet {
    QString title;
    QString note; // the letters' meanings, under the family list
    std::vector<FormulaColumn> columns;
};

// One sheet per entry of formulaTable(), in its order.
const std::array<FormulaSheet, 8>& formulaSheets();

// The sheet as lines of text in reading order (title, note, then each panel
// column by column: its kind and method, then its lines with their comments),
// runs of blanks reduced to one.
QStringList formulaSheetText(const FormulaSheet& sheet);

} // namespace geometry

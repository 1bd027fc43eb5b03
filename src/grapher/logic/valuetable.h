#pragma once
// The table of values: x from, to and step, one column per function, and
// the table as text to copy or as CSV to save.
#include "grapher/logic/curvepath.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

namespace grapher {

inline constexpr int maxTableRows = 10001;
inline const QString undefinedCell = QStringLiteral("—");

struct TableColumn {
    QString heading; // the function as typed
    RealFunctionOfX f;
};

struct ValueTable {
    QStringList headings;          // "x", then one per function
    std::vector<QStringList> rows; // number texts, "—" where f is undefined
    QString error;                 // why there are no rows ("Step must be greater than 0")
};

// x = from, from + step, … while x ≤ to (to within a millionth of a step),
// each x worked out as from + i × step so no rounding adds up. The boxes
// are read as numbers; a box that does not read, a step not greater than 0,
// to below from or more than maxTableRows rows give no rows and an error.
ValueTable valueTable(const QString& fromText, const QString& toText, const QString& stepText,
                      const std::vector<TableColumn>& columns);

// Tab between cells, a line end after each row, the headings first.
QString tableText(const ValueTable& table);
// RFC 4180: commas, quotes where a cell needs them, CRLF line ends, UTF-8;
// an undefined value is an empty cell.
QByteArray tableCsv(const ValueTable& table);

} // namespace grapher

/*
 * Builds a table of x and each column's f(x) from three typed numbers, then renders it as
 * tab-separated text or CSV. valueTable checks From, To and Step in that order and stops at the
 * first bad one with a translated error. In that case the headings are set and there are no rows.
 * tableText and tableCsv only read the finished table.
 */
#include "grapher/logic/valuetable.h"

#include <QCoreApplication>

#include "core/logic/numbertext.h"

#include <cmath>

namespace grapher {

ValueTable valueTable(const QString& fromText, const QString& toText, const QString& stepText,
                      const std::vector<TableColumn>& columns)
{
    ValueTable table;
    table.headings << QStringLiteral("x");
    for (const TableColumn& column : columns)
        table.headings << column.heading;
    const auto from = core::readStrict(fromText.trimmed());
    const auto to = core::readStrict(toText.trimmed());
    const auto step = core::readStrict(stepText.trimmed());
    if (!from || !std::isfinite(*from)) {
        table.error = QCoreApplication::translate("grapher::ValueTable", "From is not a number");
        return table;
    }
    if (!to || !std::isfinite(*to)) {
        table.error = QCoreApplication::translate("grapher::ValueTable", "To is not a number");
        return table;
    }
    if (!step || !std::isfinite(*step) || !(*step > 0)) {
        table.error =
            QCoreApplication::translate("grapher::ValueTable", "Step must be a number greater than 0");
        return table;
    }
    if (*to < *from) {
        table.error = QCoreApplication::translate("grapher::ValueTable", "To must not be less than From");
        return table;
    }
    // The 1e-6 slack keeps a last row that rounding puts just below To. From 0 to 1 with step 0.1
    // gives 11 rows. An infinite count, when To − From overflows, also fails the row-limit test.
    const double count = std::floor((*to - *from) / *step + 1e-6) + 1;
    if (!(count <= maxTableRows)) {
        table.error =
            QCoreApplication::translate("grapher::ValueTable", "More than %1 rows: choose a larger step")
                .arg(maxTableRows);
        return table;
    }
    for (int i = 0; i < int(count); ++i) {
        // Each x is from + i·step rather than a running sum, so rounding error does not build up
        // along the rows. Zero is written as 0, never -0.
        const double x = *from + i * *step;
        QStringList row{core::numberText(x == 0 ? 0.0 : x)};
        for (const TableColumn& column : columns) {
            // A column without a function, or with a result that is not finite, shows
            // undefinedCell.
            const double y = column.f ? column.f(x) : std::nan("");
            row << (std::isfinite(y) ? core::numberText(y == 0 ? 0.0 : y) : undefinedCell);
        }
        table.rows.push_back(row);
    }
    return table;
}

QString tableText(const ValueTable& table)
{
    // The text is tab-separated, headings first, with every line ending in a newline. Undefined
    // cells keep their text here.
    QString text = table.headings.join(QLatin1Char('\t')) + QLatin1Char('\n');
    for (const QStringList& row : table.rows)
        text += row.join(QLatin1Char('\t')) + QLatin1Char('\n');
    return text;
}

namespace {
QString csvCell(const QString& cell)
{
    // In CSV an undefined cell is written empty. A cell with a comma, quote or line break is
    // quoted and its inner quotes doubled, so a"b becomes "a""b".
    if (cell == undefinedCell)
        return {};
    if (!cell.contains(QLatin1Char(',')) && !cell.contains(QLatin1Char('"')) &&
        !cell.contains(QLatin1Char('\n')) && !cell.contains(QLatin1Char('\r')))
        return cell;
    QString quoted = cell;
    quoted.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString csvRow(const QStringList& cells)
{
    QStringList out;
    for (const QString& cell : cells)
        out << csvCell(cell);
    // CSV rows end in CRLF, and tableCsv encodes the whole text as UTF-8.
    return out.join(QLatin1Char(',')) + QStringLiteral("\r\n");
}
} // namespace

QByteArray tableCsv(const ValueTable& table)
{
    QString text = csvRow(table.headings);
    for (const QStringList& row : table.rows)
        text += csvRow(row);
    return text.toUtf8();
}

} // namespace grapher

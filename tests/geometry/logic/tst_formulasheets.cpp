// The formula sheets' table: one sheet per viewer entry, in its order, and
// the sheet read as text.
#include "geometry/logic/formulas.h"
#include "geometry/logic/formulasheets.h"

#include <QtTest>

using namespace geometry;

// Each private slot is run by QtTest as a test function; Q_OBJECT and the moc include at the end
// of the file make the slots visible to it.
class FormulaSheetsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void everyEntryHasItsSheet();
    void sheetReadsInColumnOrder();
};

void FormulaSheetsTest::everyEntryHasItsSheet()
{
    // The picture drawn from a sheet is the one its entry shows: the picture's
    // file name is the sheet's title, and every sheet has panels with lines.
    for (std::size_t i = 0; i < formulaTable().size(); ++i) {
        // The sheet is taken by the same index as the table entry, so the test pairs sheets with
        // entries by position and needs at least as many sheets as entries.
        const FormulaSheet& sheet = formulaSheets()[i];
        // For example, a sheet titled "Formula for Thing" must belong to an entry whose picture is
        // "\Data\Image\Formula for\Formula for Thing.jpg".
        QCOMPARE(formulaTable()[i].picture,
                 QStringLiteral("\\Data\\Image\\Formula for\\") + sheet.title + QStringLiteral(".jpg"));
        QVERIFY(!sheet.note.isEmpty());
        int lines = 0;
        for (const FormulaColumn& column : sheet.columns)
            for (const FormulaSection& section : column.sections) {
                // The sheet's title is the failure message, so a failing row names the sheet it
                // came from.
                QVERIFY2(!section.kind.isEmpty(), qPrintable(sheet.title));
                lines += int(section.lines.size());
            }
        // Lines are counted over all columns, so one section with lines is enough even if other
        // sections have none.
        QVERIFY2(lines > 0, qPrintable(sheet.title));
    }
}

void FormulaSheetsTest::sheetReadsInColumnOrder()
{
    using Role = FormulaLine::Role;
    // The sheet has a title, a note and two columns; the first holds a "Thing" section with three
    // lines and one picture name, the second a "Letters" section with an empty parameter text and
    // no pictures.
    const FormulaSheet sheet{
        QStringLiteral("Formula for Thing"),
        QStringLiteral("S: area   C: perimeter"),
        {{{{QStringLiteral("Thing"),
            QStringLiteral("Side a ;  Side b"),
            {{Role::Formula, QStringLiteral("S = a · b"), QStringLiteral("area")},
             {Role::Formula, QStringLiteral("      · (a + b)"), {}},
             {Role::Condition, QStringLiteral("Valid when  a > 0"), {}}}}},
          {QStringLiteral("Thing.jpg")}},
         {{{QStringLiteral("Letters"), QString(), {{Role::Remark, QStringLiteral("a: a side"), {}}}}}, {}}}};
    // Runs of blanks collapse and leading blanks drop ("      · (a + b)" becomes "· (a + b)"), a
    // kind joins its parameter text with ": ", a label follows its line in parentheses, an empty
    // parameter text leaves the kind alone, and picture names never appear.
    const QStringList expected{QStringLiteral("Formula for Thing"),
                               QStringLiteral("S: area C: perimeter"),
                               QStringLiteral("Thing: Side a ; Side b"),
                               QStringLiteral("S = a · b (area)"),
                               QStringLiteral("· (a + b)"),
                               QStringLiteral("Valid when a > 0"),
                               QStringLiteral("Letters"),
                               QStringLiteral("a: a side")};
    QCOMPARE(formulaSheetText(sheet), expected);
}

QTEST_APPLESS_MAIN(FormulaSheetsTest)
#include "tst_formulasheets.moc"

// Text commands over a text and its selection. In the tables a selection is
// marked with « and », a caret with |; ¶ stands for the text box's line end U+2029.
#include "editor/logic/textcommands.h"

#include <QTest>

using namespace editor;

namespace {

// ¶ is turned into U+2029 first, so every index counts the line end as one unit; a caret marker
// takes precedence over selection markers.
TextState marked(QString text)
{
    text.replace(u'¶', paragraphSeparator);
    const qsizetype caret = text.indexOf(u'|');
    if (caret >= 0) {
        text.remove(caret, 1);
        return {text, {caret, 0}};
    }
    const qsizetype open = text.indexOf(u'«');
    const qsizetype close = text.indexOf(u'»');
    // With no markers, or "»" before "«", the state is a caret at 0.
    if (open < 0 || close < open)
        return {text, {0, 0}};
    // The closing marker is removed first so the opening marker's index stays valid: "x«ab»y"
    // gives "xaby" with selection {1, 2}.
    text.remove(close, 1);
    text.remove(open, 1);
    return {text, {open, close - open - 1}};
}

// The inverse of marked, used to compare results as marked strings.
QString shown(const TextState& state)
{
    QString text = state.text;
    if (state.selection.length == 0) {
        text.insert(state.selection.start, u'|');
    } else {
        // The end marker goes in first so inserting "«" does not shift its place.
        text.insert(state.selection.end(), u'»');
        text.insert(state.selection.start, u'«');
    }
    return text.replace(paragraphSeparator, u'¶');
}

QStringView selectedPart(const TextState& state)
{
    // A view into state.text, valid only while that text is alive and unchanged.
    return QStringView(state.text).sliced(state.selection.start, state.selection.length);
}

TextState run(const QString& command, const TextState& before)
{
    const QStringView selected = selectedPart(before);
    const Selection selection = before.selection;
    // A fixed moment and locale, so the time command inserts the same text on every run.
    const QDateTime nineFiveSeven(QDate(2024, 3, 9), QTime(9, 5, 7));
    const QLocale chinese(QLocale::Chinese, QLocale::China);
    TextEdit edit;
    if (command == u"selectall")
        edit = selectAll(before.text.size());
    else if (command == u"time")
        edit = timeAndDate(selected, selection, nineFiveSeven, chinese);
    else if (command == u"join")
        edit = joinLines(before.text);
    else if (command == u"upper")
        edit = upperCase(selected, selection);
    else if (command == u"lower")
        edit = lowerCase(selected, selection);
    else if (command == u"leading")
        edit = removeBlanks(BlankRemoval::Leading, selected, selection);
    else if (command == u"trailing")
        edit = removeBlanks(BlankRemoval::Trailing, selected, selection);
    else if (command == u"both")
        edit = removeBlanks(BlankRemoval::BothEnds, selected, selection);
    else if (command == u"all")
        edit = removeBlanks(BlankRemoval::All, selected, selection);
    else
        qFatal("unknown command");
    // Each command returns a TextEdit; applying it to the state gives the text and selection that
    // are compared.
    return applied(before, edit);
}

} // namespace

class TextCommandsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void commands_data();
    void commands();
    void timeAndDateForm_data();
    void timeAndDateForm();
    void joinLinesEditsOnlyTheJoinedSpan();
};

void TextCommandsTest::commands_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");

    // Select All ignores the caret and selects the whole text; on an empty text it stays a caret
    // at 0.
    QTest::newRow("select all") << "selectall"
                                << "ab|c¶d"
                                << "«abc¶d»";
    QTest::newRow("select all of nothing") << "selectall"
                                           << "|"
                                           << "|";

    // The time is inserted after the selection, not over it, and the caret follows it.
    QTest::newRow("time after the selection") << "time"
                                              << "x«ab»y"
                                              << "xab09:05:07 2024/3/9|y";
    QTest::newRow("time at the caret") << "time"
                                       << "x|y"
                                       << "x09:05:07 2024/3/9|y";

    // Join removes every U+2029 and CR LF pair in the whole text, whatever is selected, and puts
    // the caret at the start.
    QTest::newRow("three lines joined") << "join"
                                        << "a¶¶b|"
                                        << "|ab";
    QTest::newRow("CR LF pairs joined") << "join"
                                        << "a\r\n\r\nb"
                                        << "|ab";
    QTest::newRow("lone CR and LF stay") << "join"
                                         << "a\rb\nc|"
                                         << "|a\rb\nc";
    // In "\r\r\n\n" only the middle pair is removed; the "\r" and "\n" it leaves side by side are
    // not joined again.
    QTest::newRow("pairs found in one pass") << "join"
                                             << "\r\r\n\n"
                                             << "|\r\n";
    QTest::newRow("mixed ends, text around kept") << "join"
                                                  << "«x¶y\r\nz»¶"
                                                  << "|xyz";
    QTest::newRow("no line end: caret to start") << "join"
                                                 << "abc|"
                                                 << "|abc";

    QTest::newRow("upper case, Chinese stays") << "upper"
                                               << "«Ab中c»"
                                               << "AB中C|";
    QTest::newRow("upper case in the middle") << "upper"
                                              << "ab«cd»ef"
                                              << "abCD|ef";
    // Case change may change the length: "ß" becomes "SS", and the caret goes after the longer
    // result.
    QTest::newRow("upper case may lengthen") << "upper"
                                             << "«straße»!"
                                             << "STRASSE|!";
    QTest::newRow("lower case, digits stay") << "lower"
                                             << "«ÀBΣ1中»"
                                             << "àbσ1中|";
    QTest::newRow("case of nothing") << "upper"
                                     << "ab|c"
                                     << "ab|c";

    QTest::newRow("leading blanks") << "leading"
                                    << "«  x y  »"
                                    << "x y  |";
    QTest::newRow("trailing blanks") << "trailing"
                                     << "«  x y  »"
                                     << "  x y|";
    QTest::newRow("blanks at both ends") << "both"
                                         << "«  x y  »"
                                         << "x y|";
    QTest::newRow("every blank") << "all"
                                 << "«  x y  »"
                                 << "xy|";
    // Leading blanks are removed only before the selection's first character, not at the start of
    // every line.
    QTest::newRow("several lines: only before the first character") << "leading"
                                                                    << "«  a¶  b  »"
                                                                    << "a¶  b  |";
    // Only plain spaces count as blanks; tabs and U+00A0 stay.
    QTest::newRow("tabs and no-break spaces stay") << "all"
                                                   << "«\t x\u00a0 »"
                                                   << "\tx\u00a0|";
    QTest::newRow("blanks outside the selection stay") << "both"
                                                       << " « a » "
                                                       << " a| ";
    // A selection of blanks only disappears, leaving a caret where it was.
    QTest::newRow("only blanks") << "both"
                                 << "a«   »b"
                                 << "a|b";
    // With an empty selection the blank commands change nothing.
    QTest::newRow("nothing selected changes nothing") << "all"
                                                      << " a |b "
                                                      << " a |b ";
}

void TextCommandsTest::commands()
{
    QFETCH(QString, command);
    QFETCH(QString, before);
    QFETCH(QString, after);
    QCOMPARE(shown(run(command, marked(before))), after);
}

void TextCommandsTest::timeAndDateForm_data()
{
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("expected");

    const QLocale chinese(QLocale::Chinese, QLocale::China);
    QTest::newRow("morning, Chinese date")
        << QDateTime(QDate(2024, 3, 9), QTime(9, 5, 7)) << chinese << "09:05:07 2024/3/9";
    QTest::newRow("24-hour clock") << QDateTime(QDate(2024, 12, 31), QTime(23, 59, 0)) << chinese
                                   << "23:59:00 2024/12/31";
    QTest::newRow("midnight") << QDateTime(QDate(2000, 1, 1), QTime(0, 0, 0)) << chinese
                              << "00:00:00 2000/1/1";
    // The time is always zero-padded 24-hour with seconds, but the date follows the locale's short
    // form, here with a two-digit year.
    QTest::newRow("the locale's short date")
        << QDateTime(QDate(2024, 3, 9), QTime(9, 5, 7)) << QLocale(QLocale::German, QLocale::Germany)
        << "09:05:07 09.03.24";
}

void TextCommandsTest::timeAndDateForm()
{
    QFETCH(QDateTime, now);
    QFETCH(QLocale, locale);
    QFETCH(QString, expected);
    QCOMPARE(timeAndDateText(now, locale), expected);
}

void TextCommandsTest::joinLinesEditsOnlyTheJoinedSpan()
{
    // A long text (well past 32 767 code units) with line ends only in its
    // middle: the edit covers just that part, and the result is the joined text.
    const QString head(40000, u'h');
    const QString tail(40000, u't');
    // The U+2029 is at 40000 and "mid\r\n" fills 40001 to 40005, so the tail starts at 40006.
    const QString text = head + QChar(paragraphSeparator) + QStringLiteral("mid\r\n") + tail;

    const TextEdit edit = joinLines(text);
    // The edit starts at the first line end and removes 6 units (U+2029, "mid", CR LF), putting
    // back just "mid".
    QCOMPARE(edit.from, head.size());
    QCOMPARE(edit.removed, 6);
    QCOMPARE(edit.inserted, QStringLiteral("mid"));
    // The caret, at 80005, ends at 0 as with every join.
    QCOMPARE(applied({text, {80005, 0}}, edit), (TextState{head + QStringLiteral("mid") + tail, {0, 0}}));
}

QTEST_APPLESS_MAIN(TextCommandsTest)
#include "tst_editor_textcommands.moc"

// Find, replace, replace all and quick find over plain texts.
#include "editor/logic/search.h"

#include <QTest>

using namespace editor;

namespace {

// What a search did, in one line: "@p" for a selection start (1-based) and
// length, the resulting text for a change, or the message.
QString outcomeText(const QString& text, const SearchOutcome& outcome)
{
    // A message takes precedence over any edit, so a refused or failed press is shown as the text
    // messageText gives for it.
    if (outcome.message != SearchMessage::None)
        return messageText(outcome.message);
    // With no message and no edit the press did nothing; "nothing" keeps that case apart from a
    // selection or a message.
    if (!outcome.edit)
        return QStringLiteral("nothing");
    // An edit that leaves the text alone only moves the selection, printed 1-based: a match at
    // index 3 of length 1 shows as "@4+1".
    if (!outcome.edit->changesText())
        return QStringLiteral("@%1+%2")
            .arg(outcome.edit->selection.start + 1)
            .arg(outcome.edit->selection.length);
    // A changing edit is applied to the text with a caret at 0, and the resulting text is what the
    // replace rows compare.
    return applied({text, {}}, *outcome.edit).text;
}

// The expected message texts; rows use them wherever a press should end in a message instead of a
// selection or a text.
const QString notFound = QStringLiteral("未找到目标");
const QString emptySearch = QStringLiteral("查找目标不能为空");
const QString emptyReplacement = QStringLiteral("替换目标不能为空");

} // namespace

// Data-driven tests of SearchState and the free search functions; each slot with a _data twin runs
// once per row of that table.
class SearchTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void firstOccurrence_data();
    void firstOccurrence();
    void findNextPresses_data();
    void findNextPresses();
    void cancelStartsAgainAtTheBeginning();
    void replacePresses_data();
    void replacePresses();
    void replaceAll_data();
    void replaceAll();
    void replaceAllKeepsLastfoundAndSpansOnlyTheMatches();
    void quickFindPresses_data();
    void quickFindPresses();
    void quickfoundIsSharedAcrossTexts();
    void optionsAndCount_data();
    void optionsAndCount();
};

void SearchTest::firstOccurrence_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("target");
    // The 1-based position the search starts from.
    QTest::addColumn<qsizetype>("start");
    // The 1-based start of the match, or 0 when there is none.
    QTest::addColumn<qsizetype>("expected");

    QTest::newRow("at the start") << "abc"
                                  << "ab" << qsizetype(1) << qsizetype(1);
    // Matches may overlap: searching "aaa" from 2 finds the "aa" that shares the second 'a' with
    // the one at 1.
    QTest::newRow("overlapping: from 2") << "aaa"
                                         << "aa" << qsizetype(2) << qsizetype(2);
    QTest::newRow("overlapping: from 3 none") << "aaa"
                                              << "aa" << qsizetype(3) << qsizetype(0);
    QTest::newRow("case-sensitive") << "Abca"
                                    << "a" << qsizetype(1) << qsizetype(4);
    QTest::newRow("no match") << "abc"
                              << "x" << qsizetype(1) << qsizetype(0);
    QTest::newRow("start beyond the end") << "abc"
                                          << "c" << qsizetype(4) << qsizetype(0);
    // An empty target matches at the start position while that position is inside the text; from
    // 4, one past the end of "abc", it finds nothing.
    QTest::newRow("empty target at the start") << "abc"
                                               << "" << qsizetype(2) << qsizetype(2);
    QTest::newRow("empty target beyond the end") << "abc"
                                                 << "" << qsizetype(4) << qsizetype(0);
    QTest::newRow("empty text") << ""
                                << "" << qsizetype(1) << qsizetype(0);
    QTest::newRow("Chinese") << "中文中文"
                             << "文" << qsizetype(3) << qsizetype(4);
    // "😀" takes two UTF-16 code units, so "a" is at 3 and the second emoji starts at 4; starting
    // at 2, inside the first pair, does not match half of it.
    QTest::newRow("surrogate pairs count two") << "😀a😀"
                                               << "😀" << qsizetype(2) << qsizetype(4);
    // U+2029, the text box's line end, is matched like any other character.
    QTest::newRow("across a line end") << "a\u2029b"
                                       << "a\u2029b" << qsizetype(1) << qsizetype(1);
    // Positions are qsizetype, so a match at 70001 is reported as is.
    QTest::newRow("beyond 32767") << QString(70000, u'x') + QStringLiteral("needle") << "needle"
                                  << qsizetype(1) << qsizetype(70001);
}

void SearchTest::firstOccurrence()
{
    QFETCH(QString, text);
    QFETCH(QString, target);
    QFETCH(qsizetype, start);
    QFETCH(qsizetype, expected);
    QCOMPARE(editor::firstOccurrence(text, target, start), expected);
}

void SearchTest::findNextPresses_data()
{
    // Each press names the search text in the box at that moment.
    QTest::addColumn<QString>("text");
    // One search text per Find Next press.
    QTest::addColumn<QStringList>("targets");
    // outcomeText of each press, in order.
    QTest::addColumn<QStringList>("expected");

    // After the overlapping matches at 1 and 2 the third press fails, and the fourth fails too, so
    // a failed press does not start over from the beginning.
    QTest::newRow("overlapping matches, then none for good")
        << "aaa" << QStringList{"aa", "aa", "aa", "aa"} << QStringList{"@1+2", "@2+2", notFound, notFound};
    QTest::newRow("case-sensitive") << "Abca" << QStringList{"a", "a"} << QStringList{"@4+1", notFound};
    // The next search starts one past the last match's start even when the target changes: "b" is
    // found at 2, then "a" is looked for from 3 and found at 4, skipping the "a" at 1.
    QTest::newRow("new text looked for after the last match")
        << "ab ab" << QStringList{"b", "a"} << QStringList{"@2+1", "@4+1"};
    // An empty search text only gives a message; the place stays at 1, so the next "x" is found at
    // 3.
    QTest::newRow("empty search text keeps the place")
        << "xyx" << QStringList{"x", "", "x"} << QStringList{"@1+1", emptySearch, "@3+1"};
    QTest::newRow("non-ASCII") << "中文,中文" << QStringList{"中文", "中文"} << QStringList{"@1+2", "@4+2"};
    QTest::newRow("no document text") << "" << QStringList{"a"} << QStringList{notFound};
    // 40000 dots put the first "ab" at 40001; it ends at 40002, 40000 more dots follow, and the
    // second "ab" is at 80003.
    QTest::newRow("beyond 32767") << QString(40000, u'.') + QStringLiteral("ab") + QString(40000, u'.') +
                                         QStringLiteral("ab")
                                  << QStringList{"ab", "ab", "ab"}
                                  << QStringList{"@40001+2", "@80003+2", notFound};
}

void SearchTest::findNextPresses()
{
    QFETCH(QString, text);
    QFETCH(QStringList, targets);
    QFETCH(QStringList, expected);

    // One SearchState serves every press, so lastfound carries from one press to the next.
    SearchState state;
    QStringList got;
    for (const QString& target : targets) {
        const SearchOutcome outcome = state.findNext(text, target);
        got << outcomeText(text, outcome);
        // Focus goes to the document when a match is selected and back to the dialog when a
        // message is shown.
        QCOMPARE(outcome.focus, outcome.edit ? SearchFocus::Document : SearchFocus::Dialog);
    }
    QCOMPARE(got, expected);
}

void SearchTest::cancelStartsAgainAtTheBeginning()
{
    SearchState state;
    // "A" does not match "a" case-sensitively, so the first match is at 4, and lastfound holds
    // that 1-based start.
    QCOMPARE(outcomeText("Abca", state.findNext(u"Abca", u"a")), QStringLiteral("@4+1"));
    QCOMPARE(state.lastfound, 4);
    // cancel sets lastfound to 0, so the next search finds the same match again instead of
    // failing.
    state.cancel();
    QCOMPARE(state.lastfound, 0);
    QCOMPARE(outcomeText("Abca", state.findNext(u"Abca", u"a")), QStringLiteral("@4+1"));
}

void SearchTest::replacePresses_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("replacement");
    QTest::addColumn<QStringList>("expected"); // the text after each press, or the message

    // Each press replaces the first occurrence from the start of the text, giving "yx", then "yy",
    // then not found.
    QTest::newRow("first occurrence each time") << "xx"
                                                << "x"
                                                << "y" << QStringList{"yx", "yy", notFound};
    // Since every press starts from the beginning, the "a" inside an inserted "ab" is replaced
    // again on the next press: "ab" becomes "abb".
    QTest::newRow("replacement holding the target") << "a"
                                                    << "a"
                                                    << "ab" << QStringList{"ab", "abb"};
    QTest::newRow("empty replacement changes nothing") << "abc"
                                                       << "b"
                                                       << "" << QStringList{emptyReplacement};
    // The empty replacement is reported before any search is made, so it shows even when the
    // target is absent.
    QTest::newRow("empty replacement wins over not found") << "abc"
                                                           << "z"
                                                           << "" << QStringList{emptyReplacement};
    QTest::newRow("empty search text") << "abc"
                                       << ""
                                       << "y" << QStringList{emptySearch};
    // An empty search text is reported rather than not found, even in an empty text.
    QTest::newRow("empty search text in an empty text") << ""
                                                        << ""
                                                        << "y" << QStringList{emptySearch};
    QTest::newRow("non-ASCII") << "中文中文"
                               << "文"
                               << "字" << QStringList{"中字中文", "中字中字"};
}

void SearchTest::replacePresses()
{
    QFETCH(QString, text);
    QFETCH(QString, target);
    QFETCH(QString, replacement);
    QFETCH(QStringList, expected);

    SearchState state;
    state.lastfound = 7; // Replace always starts from the beginning
    QStringList got;
    // One press per expected entry; after a successful press the text is updated, so the next
    // press searches the replaced text.
    for (qsizetype press = 0; press < expected.size(); ++press) {
        const SearchOutcome outcome = state.replace(text, target, replacement);
        got << outcomeText(text, outcome);
        if (outcome.edit) {
            // The match was selected and typed over: the caret follows the replacement.
            QCOMPARE(outcome.edit->selection, (Selection{state.lastfound - 1 + replacement.size(), 0}));
            text = applied({text, {}}, *outcome.edit).text;
        } else {
            // A press that ends in a message also sets lastfound back to 0.
            QCOMPARE(state.lastfound, 0);
        }
    }
    QCOMPARE(got, expected);
}

void SearchTest::replaceAll_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("replacement");
    QTest::addColumn<QString>("expected");

    // Matches are taken left to right without overlap: "aa" at 0 and 2, leaving the last "a", so
    // "aaaaa" becomes "bba".
    QTest::newRow("non-overlapping, left to right") << "aaaaa"
                                                    << "aa"
                                                    << "b"
                                                    << "bba";
    // Inserted text is not searched again, so "aa" becomes "abab" and the replacement does not
    // repeat.
    QTest::newRow("replaced text not searched again") << "aa"
                                                      << "a"
                                                      << "ab"
                                                      << "abab";
    QTest::newRow("case-sensitive") << "AaA"
                                    << "a"
                                    << "x"
                                    << "AxA";
    QTest::newRow("whole text") << "abc"
                                << "abc"
                                << "x"
                                << "x";
    QTest::newRow("non-ASCII") << "中文abc中文"
                               << "中文"
                               << "汉字"
                               << "汉字abc汉字";
    QTest::newRow("across line ends") << "a\u2029b a\u2029b"
                                      << "a\u2029b"
                                      << "ab"
                                      << "ab ab";
    QTest::newRow("no match") << "abc"
                              << "z"
                              << "y" << notFound;
    QTest::newRow("no document text") << ""
                                      << "z"
                                      << "y" << notFound;
    QTest::newRow("empty search text") << "abc"
                                       << ""
                                       << "y" << emptySearch;
    QTest::newRow("empty replacement") << "abc"
                                       << "b"
                                       << "" << emptyReplacement;
    // 40000 dashes put the matches at 40000 and 40003, past the 16-bit range.
    QTest::newRow("beyond 32767") << QString(40000, u'-') + QStringLiteral("ab-ab") << "ab"
                                  << "c" << QString(40000, u'-') + QStringLiteral("c-c");
}

void SearchTest::replaceAll()
{
    QFETCH(QString, text);
    QFETCH(QString, target);
    QFETCH(QString, replacement);
    QFETCH(QString, expected);

    // A fresh state; replaceAll does not depend on lastfound.
    const SearchOutcome outcome = SearchState().replaceAll(text, target, replacement);
    // A failed Replace All gives only a message and never claims to replace every occurrence.
    if (outcome.message != SearchMessage::None) {
        QCOMPARE(messageText(outcome.message), expected);
        QVERIFY(!outcome.replacesEvery);
        return;
    }
    QVERIFY(outcome.replacesEvery);
    // Replaced as one edit, then the caret to the start.
    const TextState after =
        applied(applied({text, {2, 1}}, replaceEvery(text, target, replacement)), *outcome.edit);
    QCOMPARE(after, (TextState{expected, {0, 0}}));

    // One change per occurrence, made from the last to the first, gives the same text.
    std::vector<qsizetype> starts;
    // forEachReplaced reports the 0-based start of each occurrence Replace All would replace.
    forEachReplaced(text, target, [&](qsizetype start) { starts.push_back(start); });
    // Replacing from the last occurrence back keeps the earlier starts valid: for "aa" the starts
    // are 0 and 1, so index 1 is replaced first ("aab"), then index 0 ("abab").
    for (auto start = starts.rbegin(); start != starts.rend(); ++start)
        text.replace(*start, target.size(), replacement);
    QCOMPARE(text, expected);
}

void SearchTest::replaceAllKeepsLastfoundAndSpansOnlyTheMatches()
{
    SearchState state;
    state.lastfound = 3;
    const QString text = QStringLiteral("head x-x tail");
    // Replace All leaves lastfound as it was, here 3.
    QVERIFY(state.replaceAll(text, u"x", u"yy").replacesEvery);
    QCOMPARE(state.lastfound, 3);
    // In "head x-x tail" the "x"s are at 5 and 7, so the edit covers only 5 to 7 (3 units) and
    // puts "yy-yy" there; the head and tail are not touched.
    const TextEdit edit = replaceEvery(text, u"x", u"yy");
    QCOMPARE(edit.from, 5);
    QCOMPARE(edit.removed, 3);
    QCOMPARE(edit.inserted, QStringLiteral("yy-yy"));
}

void SearchTest::quickFindPresses_data()
{
    // Each press looks for the text selected at that moment (the previous
    // press's selection, or the given first selection).
    QTest::addColumn<QString>("text");
    // The first selection as a 0-based start and length.
    QTest::addColumn<Selection>("firstSelection");
    QTest::addColumn<QStringList>("expected"); // selection after each press as "@start+length"

    // The first press finds the selected "ab" itself at 1, the next presses find 4 and 7, and the
    // fourth fails, leaving the selection at 7.
    QTest::newRow("ab ab ab: same ab first, then on, then nothing")
        << "ab ab ab" << Selection{0, 2} << QStringList{"@1+2", "@4+2", "@7+2", "@7+2"};
    // An empty selection makes an empty target: the caret steps 1, 2, 3 and then stops, since an
    // empty target matches nothing past the last character.
    QTest::newRow("nothing selected: caret steps right to the last character")
        << "abc" << Selection{2, 0} << QStringList{"@1+0", "@2+0", "@3+0", "@3+0"};
    // The next search starts one past the last match, so "aa" is found at 1, then at 2, and then
    // it no longer fits.
    QTest::newRow("overlapping") << "aaa" << Selection{0, 2} << QStringList{"@1+2", "@2+2", "@2+2"};
    // The selected "a¶b" at 4 (0-based) is found first at 1 and then at 5, where it stays.
    QTest::newRow("selection across a line end")
        << "a\u2029b a\u2029b" << Selection{4, 3} << QStringList{"@1+3", "@5+3", "@5+3"};
}

void SearchTest::quickFindPresses()
{
    QFETCH(QString, text);
    QFETCH(Selection, firstSelection);
    QFETCH(QStringList, expected);

    SearchState state;
    Selection selection = firstSelection;
    QStringList got;
    for (qsizetype press = 0; press < expected.size(); ++press) {
        const qsizetype before = state.quickfound;
        // The target is always the text currently selected, taken from this press's selection.
        const auto found = state.quickFind(text, QStringView(text).sliced(selection.start, selection.length));
        // A failed press keeps both the selection and quickfound.
        if (found)
            selection = *found;
        else
            QCOMPARE(state.quickfound, before);
        // Shown 1-based, as in the tables.
        got << QStringLiteral("@%1+%2").arg(selection.start + 1).arg(selection.length);
    }
    QCOMPARE(got, expected);
}

void SearchTest::quickfoundIsSharedAcrossTexts()
{
    // A match far into one text means a shorter text finds nothing afterwards.
    SearchState state;
    // 50000 spaces put "key" at index 50000, so quickfound becomes 50001.
    const QString longText = QString(50000, u' ') + QStringLiteral("key");
    QCOMPARE(state.quickFind(longText, u"key"), std::optional<Selection>(Selection{50000, 3}));
    QCOMPARE(state.quickfound, 50001);
    // The search in the seven-unit "key key" starts past 50001, beyond its end, so nothing is
    // found and quickfound is kept.
    QCOMPARE(state.quickFind(u"key key", u"key"), std::nullopt);
    QCOMPARE(state.quickfound, 50001);
}

void SearchTest::optionsAndCount_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("matchCase");
    QTest::addColumn<bool>("wholeWords");
    QTest::addColumn<qsizetype>("first"); // 1-based, 0 for none
    QTest::addColumn<qsizetype>("total");
    // Rows are written as UTF-8 C strings so non-Latin text can be given inline.
    const auto row = [](const char* name, const char* text, const char* target, bool matchCase,
                        bool wholeWords, qsizetype first, qsizetype total) {
        QTest::newRow(name) << QString::fromUtf8(text) << QString::fromUtf8(target) << matchCase << wholeWords
                            << first << total;
    };
    // Case-sensitive and inside words: "Abc" is skipped, the matches are at 5 and inside "abcd" at
    // 9.
    row("usual: case and inside words", "Abc abc abcd", "abc", true, false, 5, 2);
    row("ignoring case", "Abc abc abcd", "abc", false, false, 1, 3);
    // Whole words: "abcd" and "xabc" fail, and "abc_x" fails too, so "_" counts as a word
    // character; "abc," at 12 counts, so "," does not.
    row("whole words", "abcd abc_x abc, xabc", "abc", true, true, 12, 1);
    row("whole words ignoring case", "ABC abc Abcd", "abc", false, true, 1, 2);
    // Overlapping matches count: "aa" is in "aaaa" at 1, 2 and 3.
    row("overlapping matches are counted", "aaaa", "aa", true, false, 1, 3);
    // With whole words the adjacent Chinese characters count as word characters, so neither
    // occurrence stands alone.
    row("Chinese has no word edges inside", "三角形和三角", "三角", true, true, 0, 0);
    // Case is ignored beyond Latin letters.
    row("Cyrillic case", "Площадь площадь", "площадь", false, false, 1, 2);
    row("nothing", "abc", "x", true, false, 0, 0);
}

void SearchTest::optionsAndCount()
{
    QFETCH(QString, text);
    QFETCH(QString, target);
    QFETCH(bool, matchCase);
    QFETCH(bool, wholeWords);
    QFETCH(qsizetype, first);
    QFETCH(qsizetype, total);
    const editor::SearchOptions options{matchCase, wholeWords};
    QCOMPARE(editor::firstOccurrence(text, target, 1, options), first);
    // -1 shows whether everyOccurrence wrote the count at all.
    qsizetype counted = -1;
    // At most 2 starts are returned, but counted is the total number of matches.
    const QList<qsizetype> starts = editor::everyOccurrence(text, target, options, 2, &counted);
    QCOMPARE(counted, total);
    QCOMPARE(starts.size(), std::min<qsizetype>(total, 2));
    if (first > 0) {
        // The starts are 0-based, while first is 1-based.
        QCOMPARE(starts.constFirst(), first - 1);
        // At the first match's 0-based start the count text reads "1 of" the total.
        QCOMPARE(editor::matchCountText(text, target, options, first - 1),
                 QStringLiteral("1 of %1").arg(total));
    }
    // Find next steps through them with the options.
    editor::SearchState state;
    state.options = options;
    qsizetype found = 0;
    // Find Next with the options stops once on each match and does not wrap, so its presses equal
    // the total, overlaps included.
    while (state.findNext(text, target).edit)
        ++found;
    QCOMPARE(found, total);
}

// The tests need no application object.
QTEST_APPLESS_MAIN(SearchTest)
#include "tst_editor_search.moc"

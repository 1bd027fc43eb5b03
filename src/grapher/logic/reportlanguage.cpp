/*
 * Translates finished report lines for display, leaving the stored lines as written.
 * shownReportLine keeps a line's leading spaces, then tries each whole-line sentence pattern in
 * order and rebuilds the translated form from the captured parts. Only when no pattern matches
 * does it try the label table, translating just the word before " :". A line that matches neither
 * is returned unchanged.
 */
#include "grapher/logic/reportlanguage.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <array>

namespace grapher {

namespace {

// The context must equal the one the QT_TRANSLATE_NOOP entries below are marked with. Otherwise
// the lookup finds no translation and Qt returns the source text.
QString translated(const char* source)
{
    return QCoreApplication::translate("grapher::Report", source);
}

// The labels a report line starts with, before its " :".
constexpr std::array labels = {
    QT_TRANSLATE_NOOP("grapher::Report", "Range"),
    QT_TRANSLATE_NOOP("grapher::Report", "Symmetry Axis"),
    QT_TRANSLATE_NOOP("grapher::Report", "Symmetric Center"),
    QT_TRANSLATE_NOOP("grapher::Report", "Decreasing Interval"),
    QT_TRANSLATE_NOOP("grapher::Report", "Increasing Interval"),
    QT_TRANSLATE_NOOP("grapher::Report", "In view"),
    QT_TRANSLATE_NOOP("grapher::Report", "Undefined"),
    QT_TRANSLATE_NOOP("grapher::Report", "Beyond the range of numbers"),
    QT_TRANSLATE_NOOP("grapher::Report", "Pole"),
    QT_TRANSLATE_NOOP("grapher::Report", "Maximum"),
    QT_TRANSLATE_NOOP("grapher::Report", "Minimum"),
};

// Lines that are sentences with parts filled in: the pattern of the written
// line and the translatable form with %1, %2, ... for the parts.
struct Sentence {
    const char* pattern;
    const char* source;
};
// Patterns are tried in order and the first one matching the whole body wins. The captures feed
// %1, %2, … of the paired source.
constexpr std::array sentences = {
    Sentence{R"(^Same as (.+) : x ∈ (.+)$)", QT_TRANSLATE_NOOP("grapher::Report", "Same as %1 : x ∈ %2")},
    Sentence{R"(^Intersection with (.+) : \( (.+) , (.+) \)$)",
             QT_TRANSLATE_NOOP("grapher::Report", "Intersection with %1 : ( %2 , %3 )")},
    Sentence{R"(^Meets (.+) too often in view to list: zoom in$)",
             QT_TRANSLATE_NOOP("grapher::Report", "Meets %1 too often in view to list: zoom in")},
    Sentence{R"(^… and (\d+) more$)", QT_TRANSLATE_NOOP("grapher::Report", "… and %1 more")},
    Sentence{R"(^Undefined in view$)", QT_TRANSLATE_NOOP("grapher::Report", "Undefined in view")},
    Sentence{
        R"(^Turns too often in view to list its zeros and turns: zoom in$)",
        QT_TRANSLATE_NOOP("grapher::Report", "Turns too often in view to list its zeros and turns: zoom in")},
};

} // namespace

QString shownReportLine(const QString& line)
{
    // The indent stays; the rest is matched.
    qsizetype indent = 0;
    while (indent < line.size() && line[indent] == u' ')
        ++indent;
    const QString lead = line.left(indent);
    const QString body = line.mid(indent);
    for (const Sentence& sentence : sentences) {
        const QRegularExpression pattern(QString::fromUtf8(sentence.pattern));
        const QRegularExpressionMatch match = pattern.match(body);
        if (!match.hasMatch())
            continue;
        QString shown = translated(sentence.source);
        // Captured parts replace %1, %2, … in order. For example, "Intersection with g : ( 1 , 2
        // )" fills %1 with "g", %2 with "1" and %3 with "2".
        for (int part = 1; part <= match.lastCapturedIndex(); ++part)
            shown = shown.arg(match.captured(part));
        return lead + shown;
    }
    for (const char* label : labels) {
        const QString word = QString::fromUtf8(label);
        // Requiring " :" right after the label keeps a longer word that starts with the label from
        // matching. For example, "Range : [0, 1]" keeps " : [0, 1]" after the translated word.
        if (body.startsWith(word + QStringLiteral(" :")))
            return lead + translated(label) + body.mid(word.size());
    }
    // No sentence or label matched, so the original line is returned, indent included.
    return line;
}

QStringList shownReportLines(const QStringList& lines)
{
    QStringList shown;
    // There is one shown line per input line, in the same order.
    shown.reserve(lines.size());
    for (const QString& line : lines)
        shown << shownReportLine(line);
    return shown;
}

} // namespace grapher

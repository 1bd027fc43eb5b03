#pragma once
// The report's lines in the interface language. The report is written in the
// words the grapher always used (they stay its lines, as tests and the
// printed state keep them); a line is put into the chosen language only when
// it is shown, printed or saved: its label ("Range", "Symmetry Axis", ...)
// and its sentence words are translated in the "grapher::Report" context,
// while numbers, intervals and formulas stay as they are.
#include <QString>
#include <QStringList>

namespace grapher {

// The line as the interface language shows it (unchanged while the captions
// are as designed).
QString shownReportLine(const QString& line);
QStringList shownReportLines(const QStringList& lines);

} // namespace grapher

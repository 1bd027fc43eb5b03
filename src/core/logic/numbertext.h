#pragma once
// How text becomes a number and a number becomes text, everywhere in the suite.
#include <QString>
#include <QtGlobal>
#include <optional>

namespace core {

// Lenient reading: blanks, tabs and line feeds anywhere are ignored, then the
// longest prefix that forms a decimal number is read ("12abc" -> 12, "" -> 0,
// "1 000" -> 1000, "1.2.3" -> 1.2, "1D3" -> 1000). A prefix beyond the range of
// a number fails the current step (throws StepFailure).
double readLenient(const QString& text);

// Strict reading: the whole text, apart from leading and trailing blanks, must
// be a decimal number; otherwise (and when out of range) nothing.
std::optional<double> readStrict(const QString& text);
std::optional<float> readStrictShort(const QString& text);
// Strict reading followed by the whole-number conversion.
std::optional<qint16> readStrictWhole16(const QString& text);
std::optional<qint32> readStrictWhole32(const QString& text);

// The same readings, failing the current step instead of returning nothing.
double strict(const QString& text);
qint32 strictWhole32(const QString& text);

// Number text: 15 significant digits (7 for a short number), rounded from the
// exact binary value; plain form for decimal exponents -4 .. 14 (-4 .. 6),
// otherwise "1.2E-05" / "1E+15" form.
QString numberText(double value);
QString shortNumberText(float value);

// Whole-number text: plain decimal with a leading "-" for negatives.
QString wholeText(qint64 value);

// Whole-number conversion: nearest whole number, halves to even; nothing when
// the result lies outside the 16-bit or 32-bit range.
std::optional<qint16> toWhole16(double value);
std::optional<qint32> toWhole32(double value);
// As above, failing the current step when out of range.
qint16 whole16(double value);
qint32 whole32(double value);

// Text order: code unit by code unit; a prefix is less; case matters.
// Returns <0, 0 or >0.
int compareText(const QString& a, const QString& b);

} // namespace core

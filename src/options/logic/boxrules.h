#pragma once
// The rules the options dialog applies whenever the text of a colour box
// (red, green, blue) or of the draw-width box changes. Each takes the text the
// box holds and returns the text it must show; a box whose text changes runs
// its rule again, and the rules leave their own results unchanged.
#include <QString>
#include <QtGlobal>
#include <array>
#include <optional>

namespace options {

// Colour box: a text reading (leniently) above 255 becomes "255"; an empty
// text, or one that sorts at or before "0" in text order ("-5", " 7", "+5",
// ".5"), becomes "0"; anything else stays as typed ("00", "abc").
QString colourBoxText(const QString& text);

// The colour the preview shows for the three colour-box texts: each read
// strictly as a 16-bit whole number and combined as red + 256 * green +
// 65536 * blue. Nothing when a text does not convert (the preview keeps its
// colour).
std::optional<qint32> previewColour(const std::array<QString, 3>& texts);

// The slider's range.
inline constexpr int minimumDrawWidth = 1;
inline constexpr int maximumDrawWidth = 50;

// Width box, for typed text: a text that sorts before "1" in text order
// becomes "1", one that sorts after "50" becomes "50" ("6" and "51" do,
// "10" and "499" do not).
QString widthBoxText(const QString& text);

// Width box, for text the dialog writes itself (the slider's value, a stored
// width): the text of a whole width from 1 to 50 stays as written, so the
// slider at 7 shows "7"; any other text goes through widthBoxText.
QString writtenWidthText(const QString& text);

// The slider value a width-box text asks for: read leniently, converted to a
// whole number; nothing outside 1 to 50 (the slider refuses it) or when the
// reading fails.
std::optional<int> sliderValueFor(const QString& text);

} // namespace options

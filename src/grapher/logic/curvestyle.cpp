/*
 * Gives each typed function's curve its colour, dash flag and spoken name. The index is wrapped
 * into 0 .. maxTypedFunctions - 1 and picks the palette entry at that position modulo seven. From
 * the eighth curve on, the colour is drawn dashed.
 */
#include "grapher/logic/curvestyle.h"

#include <QCoreApplication>
#include <array>

namespace grapher {

namespace {
struct Colour {
    unsigned rgb;
    const char* name;
};
// Okabe-Ito without its yellow, which is too pale on the white plane.
constexpr std::array<Colour, 7> colours = {{
    {0x0072B2, QT_TRANSLATE_NOOP("grapher::CurveStyle", "blue")},
    {0xD55E00, QT_TRANSLATE_NOOP("grapher::CurveStyle", "vermilion")},
    {0x009E73, QT_TRANSLATE_NOOP("grapher::CurveStyle", "bluish green")},
    {0xCC79A7, QT_TRANSLATE_NOOP("grapher::CurveStyle", "reddish purple")},
    {0xE69F00, QT_TRANSLATE_NOOP("grapher::CurveStyle", "orange")},
    {0x56B4E9, QT_TRANSLATE_NOOP("grapher::CurveStyle", "sky blue")},
    {0x000000, QT_TRANSLATE_NOOP("grapher::CurveStyle", "black")},
}};
} // namespace

CurveStyle curveStyle(int index)
{
    // The double modulo keeps negative indices in range: index -1 gives ((-1 % 10) + 10) % 10 = 9,
    // so colour 9 % 7 = 2 (bluish green), dashed.
    const int wrapped = ((index % maxTypedFunctions) + maxTypedFunctions) % maxTypedFunctions;
    const Colour& colour = colours[size_t(wrapped) % colours.size()];
    const bool dashed = wrapped >= int(colours.size());
    // The palette names are only marked for translation, and they are translated here on each
    // call.
    QString name = QCoreApplication::translate("grapher::CurveStyle", colour.name);
    if (dashed)
        name = QCoreApplication::translate("grapher::CurveStyle", "%1, dashed").arg(name);
    return {colour.rgb, dashed, name};
}

} // namespace grapher

#include "grapher/logic/curvestyle.h"

#include <array>

namespace grapher {

namespace {
struct Colour {
    unsigned rgb;
    const char* name;
};
// Okabe-Ito without its yellow, which is too pale on the white plane.
constexpr std::array<Colour, 7> colours = {{
    {0x0072B2, "blue"},
    {0xD55E00, "vermilion"},
    {0x009E73, "bluish green"},
    {0xCC79A7, "reddish purple"},
    {0xE69F00, "orange"},
    {0x56B4E9, "sky blue"},
    {0x000000, "black"},
}};
} // namespace

CurveStyle curveStyle(int index)
{
    const int wrapped = ((index % maxTypedFunctions) + maxTypedFunctions) % maxTypedFunctions;
    const Colour& colour = colours[size_t(wrapped) % colours.size()];
    const bool dashed = wrapped >= int(colours.size());
    QString name = QString::fromLatin1(colour.name);
    if (dashed)
        name += QStringLiteral(", dashed");
    return {colour.rgb, dashed, name};
}

} // namespace grapher

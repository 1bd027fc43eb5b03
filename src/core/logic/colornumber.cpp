/*
 * Converts between colour numbers and their red, green and blue bytes, with red in the lowest
 * byte.
 */
#include "core/logic/colornumber.h"

namespace core {

std::optional<Rgb> rgbOf(qint32 number)
{
    // Negative numbers, which are system colours, give nothing as well.
    if (number < 0 || number > 0xFFFFFF)
        return std::nullopt;
    return Rgb{number & 0xFF, (number >> 8) & 0xFF, (number >> 16) & 0xFF};
}

qint32 colourNumber(int red, int green, int blue)
{
    return qint32(red) + 256 * qint32(green) + 65536 * qint32(blue);
}

} // namespace core

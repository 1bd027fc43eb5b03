#pragma once
// Colour numbers: red + 256 * green + 65536 * blue; a number with the top bit
// set names a system colour by index (-2147483630 is index 18, button text).
#include <QtGlobal>
#include <optional>

namespace core {

struct Rgb {
    int red = 0;
    int green = 0;
    int blue = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

inline constexpr qint32 systemColour(int index)
{
    return qint32(0x80000000u | quint32(index));
}
inline constexpr bool isSystemColour(qint32 number)
{
    return number < 0;
}
inline constexpr int systemColourIndex(qint32 number)
{
    return int(quint32(number) & 0xFFu);
}

// Named colour numbers the windows use.
namespace colours {
inline constexpr qint32 black = 0;
inline constexpr qint32 white = 16777215;
inline constexpr qint32 blue = 16711680;      // pure blue
inline constexpr qint32 grey = 8421504;       // middle grey
inline constexpr qint32 highlight = 16744576; // red 128, green 128, blue 255
inline constexpr qint32 launcherGreen = 12648384;
inline constexpr qint32 paleBlue = 16761024;                // red 192, green 192, blue 255
inline constexpr qint32 lightBlue = 16764864;               // red 192, green 207, blue 255
inline constexpr qint32 skyBlue = 16353682;                 // red 146, green 137, blue 249
inline constexpr qint32 lightGrey = 14737632;               // red 224, green 224, blue 224
inline constexpr qint32 buttonText = systemColour(18);      // -2147483630
inline constexpr qint32 menuBackground = systemColour(4);   // -2147483644
inline constexpr qint32 windowBackground = systemColour(5); // -2147483643
inline constexpr qint32 lightFace = systemColour(22);       // -2147483626
} // namespace colours

// The components of an ordinary colour number; nothing for system colours or
// numbers above 16777215.
std::optional<Rgb> rgbOf(qint32 number);
qint32 colourNumber(int red, int green, int blue);

} // namespace core

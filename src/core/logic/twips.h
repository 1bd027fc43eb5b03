#pragma once
// Sizes and places are given in twips; the screen has 15 twips per pixel.
namespace core {
inline constexpr int twipsPerPixel = 15;
constexpr int twips(int value)
{
    return (value + (value >= 0 ? 7 : -7)) / twipsPerPixel;
}
} // namespace core

// The game's colours.
#pragma once

#include "engine/math/color.hpp"

// A backdrop's colours at the top and the bottom of the screen.
struct SkyColors
{
    // The backdrops below fill these fields by position, so swapping the two would turn every sky
    // upside down.
    Color top;
    Color bottom;
};

namespace palette
{
// The painted icons draw their outlines in this colour, under each part's own fill.
inline constexpr Color ink = Rgb(0x3B2A4D);
inline constexpr Color progress = Rgb(0xFFC533);
inline constexpr Color blush = Rgb(0xFF8FA3);
inline constexpr Color trackLight = Rgb(0xFFF4DE);
inline constexpr Color trackDark = Rgb(0xFFE7C2);
inline constexpr Color trackEdge = Rgb(0xF58BA8);

// From here to sickShade, each colour is followed by a darker partner for its shaded parts. Change
// both together to keep the contrast.
inline constexpr Color red = Rgb(0xFF5A52);
inline constexpr Color redShade = Rgb(0xCF2F4F);
inline constexpr Color yellow = Rgb(0xFFD84A);
inline constexpr Color yellowShade = Rgb(0xF5AB26);
inline constexpr Color orange = Rgb(0xFF9F2E);
inline constexpr Color orangeShade = Rgb(0xD46F0E);
inline constexpr Color green = Rgb(0x5CC94A);
inline constexpr Color greenShade = Rgb(0x379A33);
inline constexpr Color blue = Rgb(0x3FA9F5);
inline constexpr Color blueShade = Rgb(0x2479C2);
inline constexpr Color berry = Rgb(0x6C7BFF);
inline constexpr Color berryShade = Rgb(0x4A44C4);
inline constexpr Color sick = Rgb(0x9B86B8);
inline constexpr Color sickShade = Rgb(0x6E5A94);

// The hand picture uses this pair, laying the shade over one side of the white.
inline constexpr Color white = Rgb(0xFFFFFF);
inline constexpr Color whiteShade = Rgb(0xD9D0F2);
inline constexpr Color cream = Rgb(0xFFF3CF);
inline constexpr Color peach = Rgb(0xFFB88C);
inline constexpr Color pink = Rgb(0xFF8FB5);
inline constexpr Color rose = Rgb(0xFF5C8A);
inline constexpr Color crimson = Rgb(0xDB2F4E);
inline constexpr Color purple = Rgb(0xA862E8);
inline constexpr Color teal = Rgb(0x35D0BA);
inline constexpr Color lime = Rgb(0xB5E34F);
inline constexpr Color forest = Rgb(0x2F9447);
// Shares its name with the C library's tangent, so a using-directive for this namespace can make a
// bare tan ambiguous. Keep it qualified.
inline constexpr Color tan = Rgb(0xE0AE72);
inline constexpr Color brown = Rgb(0x96603A);
inline constexpr Color steel = Rgb(0xCFDAEC);
inline constexpr Color charcoal = Rgb(0x54486B);

// Top colour first, then bottom: this one goes from blue down to a pale pink.
inline constexpr SkyColors daySky{Rgb(0x6EC6FF), Rgb(0xFFE3EC)};
inline constexpr SkyColors mintBackdrop{Rgb(0xB8F2E0), Rgb(0x62CDB8)};
inline constexpr SkyColors lilacBackdrop{Rgb(0xB79CFF), Rgb(0x7B6BE8)};
} // namespace palette

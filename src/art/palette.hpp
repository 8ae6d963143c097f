// The game's colours.
#pragma once

#include "engine/math/color.hpp"

// A colour in the light and in the shade. Where one colour is wanted, it is the lit one.
struct Swatch : Color
{
    Color shade;

    constexpr Color Lit() const { return *this; }
};

// A backdrop's colours at the top and the bottom of the screen.
struct Gradient
{
    Color top;
    Color bottom;
};

namespace palette
{
inline constexpr Color ink = Rgb(0x3B2A4D);
inline constexpr Color progress = Rgb(0xFFC533);
inline constexpr Color blush = Rgb(0xFF8FA3);
inline constexpr Color trackLight = Rgb(0xFFF4DE);
inline constexpr Color trackDark = Rgb(0xFFE7C2);
inline constexpr Color trackEdge = Rgb(0xF58BA8);

inline constexpr Swatch red{Rgb(0xFF5A52), Rgb(0xCF2F4F)};
inline constexpr Swatch yellow{Rgb(0xFFD84A), Rgb(0xF5AB26)};
inline constexpr Swatch orange{Rgb(0xFF9F2E), Rgb(0xD46F0E)};
inline constexpr Swatch green{Rgb(0x5CC94A), Rgb(0x379A33)};
inline constexpr Swatch blue{Rgb(0x3FA9F5), Rgb(0x2479C2)};
inline constexpr Swatch berry{Rgb(0x6C7BFF), Rgb(0x4A44C4)};
inline constexpr Swatch sick{Rgb(0x9B86B8), Rgb(0x6E5A94)};

inline constexpr Swatch white{Rgb(0xFFFFFF), Rgb(0xD9D0F2)};
inline constexpr Swatch cream{Rgb(0xFFF3CF), Rgb(0xF2CFA6)};
inline constexpr Swatch peach{Rgb(0xFFB88C), Rgb(0xF0856E)};
inline constexpr Swatch pink{Rgb(0xFF8FB5), Rgb(0xE05C9A)};
inline constexpr Swatch rose{Rgb(0xFF5C8A), Rgb(0xCC3370)};
inline constexpr Swatch crimson{Rgb(0xDB2F4E), Rgb(0x9E1A4A)};
inline constexpr Swatch purple{Rgb(0xA862E8), Rgb(0x763CBF)};
inline constexpr Swatch teal{Rgb(0x35D0BA), Rgb(0x1C9AA0)};
inline constexpr Swatch lime{Rgb(0xB5E34F), Rgb(0x7DB83A)};
inline constexpr Swatch forest{Rgb(0x2F9447), Rgb(0x1C6644)};
inline constexpr Swatch tan{Rgb(0xE0AE72), Rgb(0xB87C56)};
inline constexpr Swatch brown{Rgb(0x96603A), Rgb(0x683A36)};
inline constexpr Swatch steel{Rgb(0xCFDAEC), Rgb(0x8F9CC8)};
inline constexpr Swatch charcoal{Rgb(0x54486B), Rgb(0x352A52)};

inline constexpr Gradient daySky{Rgb(0x6EC6FF), Rgb(0xFFE3EC)};
inline constexpr Gradient mintBackdrop{Rgb(0xB8F2E0), Rgb(0x62CDB8)};
inline constexpr Gradient lilacBackdrop{Rgb(0xB79CFF), Rgb(0x7B6BE8)};
} // namespace palette

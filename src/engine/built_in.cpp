/*
 * Embeds the font file in the program's read-only data when this unit is assembled, and hands out
 * views of it and of the version string.
 */
#include "engine/built_in.hpp"

asm(".pushsection .rodata\n"
    "kFontBegin: .incbin \"" KOBBITS_FONT "\"\n"
    "kFontEnd:\n"
    ".popsection");

extern "C" const unsigned char kFontBegin[], kFontEnd[];

namespace built_in
{
std::string_view Version()
{
    return KOBBITS_VERSION;
}

std::span<const unsigned char> Font()
{
    return {+kFontBegin, +kFontEnd};
}
} // namespace built_in

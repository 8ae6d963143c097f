// What the build compiles into the program.
#pragma once

#include <span>
#include <string_view>

namespace built_in
{
std::string_view Version();

// The bytes of the TrueType font.
std::span<const unsigned char> Font();
} // namespace built_in

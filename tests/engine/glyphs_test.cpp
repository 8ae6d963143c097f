/*
 * Copies the atlas after drawing a letter, adds an icon, and counts the letter's non-zero bytes
 * that have changed since.
 */
#include "engine/ui/glyphs.hpp"

#include <gtest/gtest.h>

TEST(Glyphs, AnIconIsNotDrawnOverALetter)
{
    glyphs::Letter(U'e');
    const std::vector<std::uint8_t> before = glyphs::Atlas()->distances;
    glyphs::OfIcon([](Vec2 p) { return Length(p) - 1.0f; });

    int overwritten = 0;
    for (std::size_t i = 0; i < before.size(); ++i)
        overwritten += before[i] != 0 && before[i] != glyphs::Atlas()->distances[i];
    EXPECT_EQ(overwritten, 0);
}

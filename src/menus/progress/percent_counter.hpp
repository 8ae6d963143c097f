// A text that counts up in whole percent.
#pragma once

#include "engine/ui/graphics.hpp"

namespace percent_counter
{
// Returns the number that it shows.
int Show(Text& counter, float share);

// Also punches the text when its number differs from `last`, and says whether it did.
bool Count(Text& counter, float share, int& last);

// At 100%: shrinks the counter away, and pops the other text in.
void SwapFor(Text& counter, Text& other);
} // namespace percent_counter

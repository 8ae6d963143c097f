#pragma once

namespace platform
{
// Hands the heap's unused pages back to the system. Scenes of differing sizes leave holes that it would otherwise keep.
void ReturnFreeMemory();
} // namespace platform

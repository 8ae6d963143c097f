/*
 * Finds a kobbit's entry by kind in a linear scan, so the first of two duplicates wins.
 */
#include "slicer/visual_data_module.hpp"

#include <stdexcept>
#include <string>

SliceKobbit& VisualData::SliceKobbitsData::GetKobbitByType(KobbitType kind) const
{
    for (const Ref<SliceKobbit>& kobbit : kobbits)
        if (kobbit->kobbitType == kind)
            return *kobbit;
    throw std::out_of_range("Kobbit not found: " + ToString(kind));
}

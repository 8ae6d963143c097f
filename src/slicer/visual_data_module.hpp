#pragma once

#include "core/module.hpp"
#include "slicer/slice_kobbit.hpp"

#include <vector>

namespace VisualData
{
// The runner scene's table of how each kobbit looks.
class SliceKobbitsData final : public Component
{
public:
    // Throws if the table lacks the kind.
    SliceKobbit& GetKobbitByType(KobbitType kind) const;

    std::vector<Ref<SliceKobbit>> kobbits;
};
} // namespace VisualData

// Lets the runner's screens find that table through the registry.
class VisualDataModule final : public BaseMonoModule
{
public:
    VisualData::SliceKobbitsData& GetSliceKobbitsData() const { return *sliceKobbitsData; }

    Ref<VisualData::SliceKobbitsData> sliceKobbitsData;
};

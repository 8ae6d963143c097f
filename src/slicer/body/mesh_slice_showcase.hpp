#pragma once

#include "engine/render/material.hpp"
#include "engine/scene/scene_object.hpp"

#include <optional>

namespace MeshSliceShowcase
{
// Cuts the object by the plane across the slice point's up axis, and hides it. Gives the halves that fly apart, of
// which the roller leaves none, or nothing when the plane misses.
std::optional<std::vector<Ref<SceneObject>>> Slice(const SceneObject& slicePoint, SceneObject& objectToSlice,
                                                   const MaterialPtr& material);
} // namespace MeshSliceShowcase

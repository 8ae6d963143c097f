// The chunk templates, by name. A name is only ever a key of the table of designs.
#pragma once

#include "engine/render/material.hpp"
#include "slicer/track/track_parts.hpp"

namespace chunks
{
bool Exists(std::string_view name);
bool IsFinish(std::string_view name);

// Throws for an unknown name.
Template<> Load(std::string_view name);

// The materials that all ground shares; a colour scheme changes them.
const MaterialPtr& Surface();
const MaterialPtr& Edge();

// One for each kind that has a model. Those for the track sit on their placeholder, with a shadow.
std::vector<SliceKobbitTemplate> TrackKobbits();
SliceKobbitTemplate LooseKobbit(KobbitType kind);

// The component alone, without a model.
SliceKobbit& AddKobbitLook(SceneObject& root, KobbitType kind);
} // namespace chunks

// The game's layers. Queries pick theirs by mask; which of them meet in the solver and in triggers is in layers.cpp.
#pragma once

#include "engine/scene/layer.hpp"

namespace layers
{
inline constexpr Layer Default = Layer::Default; // ground, tables, walls, free beads
inline constexpr Layer UI{1};                    // things in the world that swallow a press

// The kobbit games
inline constexpr Layer Grain{2};   // a healthy grain
inline constexpr Layer Sick{3};    // a bad grain, waiting for a tap
inline constexpr Layer Struck{4};  // leaving play
inline constexpr Layer Kobbits{5}; // a body that blocks taps on what is behind it
inline constexpr Layer Kobbit{6};  // a body that takes paint and presses; a loose fruit on the table

// The sorting games
inline constexpr Layer FruitNonActive{7}; // taken or held fruit and the sucking tube: passes through Default and Kobbit
inline constexpr Layer Vessel{8};         // plates, the dish and their triggers: meets free and held fruit alike
inline constexpr Layer Background{9};     // the floor around the dish

// The runner
inline constexpr Layer SliceObjects{10}; // what the blade cuts
inline constexpr Layer SliceHulls{11};   // the halves
inline constexpr Layer Runner{12};       // the saw or roller
inline constexpr Layer Hazard{13};       // obstacles, finishes and whatever else only the runner meets

inline constexpr Layer Prize{14}; // kobbits and shards around the prize box, which meet nothing

// Call once, at start-up.
void SetUpCollisions();
} // namespace layers

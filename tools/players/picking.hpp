// The moves that the pea and raspberry players share.
#pragma once

#include "kobbits/common/picking_fruit.hpp"
#include "players/players.hpp"

// Taps the first of these bad grains, and in a pair level its partner too.
void PickBadGrain(Harness& game, const PickingFruit& level, const std::vector<Ref<PickableGrain>>& bad);

// The templates of what the convoy is made of.
#pragma once

#include "meta/convoy/block.hpp"
#include "meta/convoy/bubbles.hpp"
#include "meta/convoy/character_mover.hpp"

RailPiece& BuildRailPiece(SceneObject& root, RailType type);
CharacterMover& BuildCar(SceneObject& root);
Block& BuildBlock(SceneObject& root);

TruckBubble& BuildTruckBubble(SceneObject& root);
CharacterBubble& BuildCharacterBubble(SceneObject& root);

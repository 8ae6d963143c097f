// What the meta game's offers of a refused object have in common.
#pragma once

#include "app/data/meta_types.hpp"
#include "engine/scene/ref.hpp"

#include <functional>
#include <string>

class SceneObject;

namespace meta_offers
{
// Some object of the kind was refused, and can still be claimed.
bool IsClaimable(MetaObjectType kind);

// Whether this frame's press landed on the object's collider, with nothing in front of it.
bool WasTapped(const SceneObject& object);

// Does nothing when no ad is ready. The reward is dropped if the owner has gone by then.
void ShowRewarded(const Referable& owner, const std::string& placementId, std::function<void()> reward);

// Tells the convoy and the menus of an object that was just bought, and ends its show.
void Deliver(MetaObjectType kind, int type, bool isFromShop);
} // namespace meta_offers

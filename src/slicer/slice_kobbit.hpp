#pragma once

#include "app/kobbit_type.hpp"
#include "engine/math/color.hpp"
#include "engine/render/material.hpp"
#include "engine/render/texture.hpp"
#include "engine/scene/component.hpp"

// A kobbit that the runner can cut. It sits on the same object as the kobbit's collider.
class SliceKobbit final : public Component
{
public:
    KobbitType kobbitType = KOBBIT_UNDEFINED;
    MaterialPtr kobbitMaterial; // fills the cut
    TexturePtr kobbitSprite;    // the icon on the end-of-run views
    Color colorFX;              // of the cut's particles and the roller's tint
};

/*
 * Names the shared materials and declares how to get the live ones and the schemes that recolour
 * them. An enumerator's value is its index in a ColorScheme and in the store behind
 * SharedMaterial, so the values must run from 0 without gaps.
 */
#pragma once

#include "art/palette.hpp"
#include "engine/render/material.hpp"

#include <array>

// The materials that the kobbit games share.
enum class KobbitMaterial
{
    cornBase,
    cornGrain,
    cornGrainBad1,
    cornGrainBad2,
    cornGrainBad3,
    cornGrainHappy,
    cornSkin,
    cornMatch2Bad1,
    cornMatch2Bad2,
    cornMatch2Bad3,
    peaGrain,
    peaGrainBad1,
    peaGrainBad2,
    peaGrainBad3,
    peaGrainHappy,
    peaSkin,
    raspberryGrain,
    raspberryBad1,
    raspberryBad2,
    raspberryBad3,
    raspberryHappy,
    raspberryLeaf,
    raspberryParticles,
    raspberryMatch2Bad1,
    raspberryMatch2Bad2,
    raspberryMatch2Bad3,
    pineapplePlace1,
    pineapplePlace2,
    pineapplePlace3,
    bananaSkin,
    banana,
    pomegranateSkin,
    pomegranateSeed,
    pomegranateInactive,
    pomegranateHappy,
    pomegranateBad01,
    pomegranateBad02,
    pomegranateBad03,
    pomegranateBad04,
    pomegranateBad05,
    pomegranateBad06,
    avocado,
    avocadoSkin,
    broccoliRoot,
    broccoliGood,
    broccoliBad,
    broccoliHappy,
};

// Counted from the last enumerator: broccoliHappy is 46, which makes 47. A material added after it
// would fall outside the arrays unless this line names the new last one.
inline constexpr std::size_t kKobbitMaterialCount = static_cast<std::size_t>(KobbitMaterial::broccoliHappy) + 1;

// A target for each of them.
using ColorScheme = std::array<Material, kKobbitMaterialCount>;

// A toon material for white or shaded-white meshes, whose colour follows the level's scheme.
const MaterialPtr& SharedMaterial(KobbitMaterial which);

// The natural scheme comes first, and callers choose by position.
std::vector<ColorScheme> BuildColorSchemes();
std::vector<Material> BuildBackgroundVariants();

#pragma once

#include "engine/render/material.hpp"

#include <array>

// The materials that the mini-games share, and that a colour scheme recolours.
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

// One material for each of them; any may be missing.
struct ColorScheme
{
    static constexpr std::size_t kCount = static_cast<std::size_t>(KobbitMaterial::broccoliHappy) + 1;

    MaterialPtr& operator[](KobbitMaterial name) { return materials[static_cast<std::size_t>(name)]; }

    const MaterialPtr& operator[](KobbitMaterial name) const { return materials[static_cast<std::size_t>(name)]; }

    std::array<MaterialPtr, kCount> materials;
};

// The parts of the two characters, facing -z.
#pragma once

#include "app/data/meta_types.hpp"
#include "engine/mesh/mesh.hpp"

namespace convoy
{
// Where the right-hand parts and the crest join the body.
inline constexpr Vec3 kShoulder{0.52f, 0.92f, 0.0f};
inline constexpr Vec3 kHip{0.26f, 0.36f, 0.0f};
inline constexpr Vec3 kCrown{0.0f, 1.5f, 0.0f};

// Each but the body has its joint at the origin, and the limbs hang down from there.
struct CharacterParts
{
    MeshPtr body; // with the face's decal
    MeshPtr crest;
    MeshPtr arm;
    MeshPtr leg;
};

const CharacterParts& PartsOf(CharacterType type, bool isCloseUp);
} // namespace convoy

// One family of faces for everything that lives in the game.
#pragma once

#include "engine/mesh/mesh.hpp"
#include "engine/render/material.hpp"

enum class Mood
{
    Smile,
    Happy, // eyes shut with joy
    Grin,
    Laugh,
    Wink,
    Surprised,
    Worried,
    Sad,
    Sick,
    Angry,
    Sleepy,
    Blink, // the smile with its eyes shut
};

inline constexpr int kMoodCount = static_cast<int>(Mood::Blink) + 1;

// A square picture on a clear ground, for a sprite or a material's texture. From cheek to cheek it is nearly full.
const TexturePtr& FaceTexture(Mood mood);

// A white toon material that shows a mesh's own colours, and the face where Mesh::WithDecal put it.
const MaterialPtr& FaceMaterial(Mood mood);

// For a face that comes and goes by itself: a square patch that lies just above the -z side of an ellipsoid, and a
// see-through material to draw it with.
Mesh FacePatch(Vec3 bodyRadii, float size);
const MaterialPtr& FacePatchMaterial(Mood mood);

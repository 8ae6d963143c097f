// The 25 kobbits as models. Everything is built at its first use and shared.
#pragma once

#include "app/kobbit_type.hpp"
#include "art/faces.hpp"

class MeshRenderer;
class SceneObject;

namespace fruit
{
inline constexpr int kCount = 25;

enum class Detail
{
    Low,    // about 200 triangles: beads, heaps and far fruit
    Medium, // about 700
    High,   // about 2500: close-ups
    Tiny,   // about 100: a crowd of beads, each a few dozen pixels across
};

// Whether the kind has a model. The functions below throw for one that has none.
bool Exists(KobbitType kind);

// Closed and centred, with a longest side of 1, in vertex colours. FaceMaterial draws it, with the face on -z.
const MeshPtr& Model(KobbitType kind, Detail detail = Detail::Medium);

// Gives the object itself a renderer with the model. To change the mood later, set another FaceMaterial on it.
MeshRenderer& AddModel(SceneObject& object, KobbitType kind, Detail detail = Detail::Medium, Mood mood = Mood::Smile);

Color SkinColor(KobbitType kind);
Color JuiceColor(KobbitType kind);

// For the cut face of a hull: flesh, rind and seeds.
const MaterialPtr& FleshMaterial(KobbitType kind);

// A slice across the fruit: a disc that fills the picture. That of a fruit, not a pastry, is the same in each sixth.
const TexturePtr& CrossSection(KobbitType kind);

// The model on a clear ground. One for a small button may take a coarser model, for a frame that draws many at once.
const TexturePtr& Picture(KobbitType kind, Detail detail = Detail::High);
} // namespace fruit

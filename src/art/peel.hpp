// A strip of skin, or a leaf, that lies on a round fruit and curls away from it as far as the finger has pulled:
//
//     auto& leaf = AddPeel(fruit, "Leaf", shape, skinMaterial, materials::Matte());
//     leaf.Object().SetLocalEuler({0.0f, 72.0f, 0.0f});
//     animator.AddState({.name = "open", .clip = PeelClip(leaf, shape), .speed = 0.0f});
#pragma once

#include "engine/animation/animator.hpp"
#include "engine/math/curve.hpp"
#include "engine/render/renderer.hpp"

// The strip faces -z, around the y axis. `along` runs from 0 at its held end to 1 at its free tip, and `across` from -1
// to 1 between its edges.
struct PeelShape
{
    std::vector<Vec2> outline{}; // where it lies when closed: (radius, height) points from the held end, up or down
    float degrees = 72.0f;       // how far it reaches around the fruit
    Curve width{{0.0f, 1.0f}};   // the share of that, by `along`
    float flatness = 0.0f;       // 1 is flat between the edges, so that a ring of strips has ridges
    float thickness = 0.06f;

    Curve peeled{{0.0f, 0.0f}, {1.0f, 0.7f}}; // how much of its length has come away, by the clip's time
    float bendLength = 1.2f;                  // the stretch over which it folds back
    float bendDegrees = 160.0f;
    float curl = 0.0f;      // degrees a unit, beyond the fold; negative flares the tip outward
    float relaxing = 0.45f; // how much of its cupped shape a loose strip gives up
    float spread = 0.0f;    // how much wider a loose strip opens out than it lay

    std::function<Color(float across, float along)> outside{}; // white unless given
    Color inside{};
    std::function<Color(float across, float along)> insideAt{}; // in place of `inside`, when given
    std::optional<Color> rim{};                                 // of the inside, along its edges
    std::function<Vec3(Vec3)> warp{};                           // applied last, for a fruit that is not straight
    int columns = 4;
    int rows = 24;
};

// The outside is the first sub-mesh, and the inside the second.
Mesh PeelMesh(const PeelShape& shape, float time);

// A new child that shows the closed strip.
MeshRenderer& AddPeel(SceneObject& parent, std::string name, const PeelShape& shape, MaterialPtr outside,
                      MaterialPtr inside);

// Bends the renderer's mesh for as long as the renderer lives.
AnimationClip PeelClip(MeshRenderer& renderer, PeelShape shape);

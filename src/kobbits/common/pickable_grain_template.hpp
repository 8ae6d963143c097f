#pragma once

#include "kobbits/common/pickable_grain.hpp"

// A round grain as a mesh, and the patch that its face is drawn on. Both look along +z.
struct GrainShape
{
    GrainShape(float radius, int sides, int rows);

    MeshPtr ball;
    MeshPtr face;
};

// Gives the grain its body, model, faces and the clips "GrainBad" and "dance". It starts healthy and without a face.
void BuildPickableGrain(PickableGrain& grain, const GrainShape& shape, float colliderRadius, MaterialPtr material);

#include "meta/convoy/rail_piece.hpp"

void MeshTiling::CreateMeshes()
{
    for (const MeshPtr& stretch : stretches)
        AddMesh(Object(), "Stretch", stretch, material);
}

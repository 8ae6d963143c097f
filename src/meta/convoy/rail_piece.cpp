/*
 * Adds one mesh per stretch, at the stretch's own position.
 */
#include "meta/convoy/rail_piece.hpp"

void MeshTiling::CreateMeshes()
{
    for (const Stretch& stretch : stretches)
        AddMesh(Object(), "Stretch", stretch.mesh, material, stretch.position);
}

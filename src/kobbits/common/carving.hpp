// What the fruit that gets cut up is modelled with.
#pragma once

#include "engine/mesh/mesh.hpp"

class SceneObject;

namespace carving
{
// A kitchen knife about 5 long. The middle of its edge is at the origin, with the blade above and the handle toward +x.
SceneObject& AddKnife(SceneObject& parent);

// Gives a sheet these normals, and turns its triangles to agree: sheets that meet then shade as one.
Mesh Facing(Mesh sheet, const std::function<Vec3(Vec3 position)>& normalAt);
} // namespace carving

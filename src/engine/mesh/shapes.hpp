// The shapes that models are made of: white, centred on the origin, with y as their long axis.
#pragma once

#include "engine/math/spline.hpp"
#include "engine/mesh/mesh.hpp"

namespace mesh
{
// A smooth sheet. Seen from its front, u runs to the right and v upward, both from 0 to 1; they become its uvs.
Mesh Surface(int columns, int rows, const std::function<Vec3(float u, float v)>& point);

// Spins an outline of (radius, height) points, from bottom to top, about y. u = 0.5 faces -z. With more than one
// step between two points, the outline is a smooth curve through them.
Mesh Lathe(const std::vector<Vec2>& outline, int sides, int steps = 1);

Mesh Sphere(float radius, int sides = 16);
Mesh Ellipsoid(Vec3 radii, int sides = 16);
Mesh Capsule(float radius, float height, int sides = 10);
Mesh Cylinder(float radius, float height, float bevel, int sides = 20);
Mesh Torus(float ringRadius, float tubeRadius, int sides = 20, int tubeSides = 8);
Mesh Box(Vec3 size);
Mesh RoundedBox(Vec3 size, float radius, int steps = 2);

// Both face -z.
Mesh Quad(Vec2 size);
Mesh Disc(float radius, int sides = 24);

// A closed tube along a path. The radius is given the share of the way; u goes around and v along.
Mesh Sweep(const Spline& path, const std::function<float(float)>& radius, int sides, int rows);
Mesh Tube(const std::vector<Vec3>& points, float radius, int sides = 6, int rows = 6);

// Gives a flat outline (anticlockwise in x and y) a thickness along z. The faces are inset by the bevel.
Mesh Extrude(const std::vector<Vec2>& outline, float thickness, float bevel = 0.0f);

// Anticlockwise triangles that fill a simple anticlockwise outline, as indices into it.
std::vector<std::uint32_t> Triangulate(const std::vector<Vec2>& outline);
} // namespace mesh

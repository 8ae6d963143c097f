#pragma once

#include "engine/math/color.hpp"
#include "engine/math/geometry.hpp"

#include <cstdint>
#include <memory>
#include <vector>

struct Vertex
{
    Vec3 position;
    Vec3 normal;
    Vec2 uv;
    Color color;
};

// What a fully applied blend shape adds to each vertex.
struct BlendShape
{
    std::vector<Vec3> positions;
    std::vector<Vec3> normals; // may be empty
};

// Triangles, as plain data. A triangle (a, b, c) faces along Cross(b - a, c - a): clockwise, seen from outside.
struct Mesh
{
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;

    // Where in `indices` each sub-mesh after the first begins. Each sub-mesh is drawn with its own material.
    std::vector<std::uint32_t> subMeshStarts;
    std::vector<BlendShape> blendShapes;

    Bounds ComputeBounds() const
    {
        Bounds bounds;
        for (const Vertex& vertex : vertices)
            bounds.Include(vertex.position);
        return bounds;
    }
};

// A finished mesh is shared and never changes.
using MeshPtr = std::shared_ptr<const Mesh>;

inline MeshPtr Share(Mesh mesh)
{
    return std::make_shared<const Mesh>(std::move(mesh));
}

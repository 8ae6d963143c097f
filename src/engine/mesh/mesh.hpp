#pragma once

#include "engine/math/color.hpp"
#include "engine/math/geometry.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

struct Vertex
{
    Vec3 position;
    Vec3 normal;
    Vec2 uv;
    Color color;
    float textured = 1.0f; // how much of the material's texture shows here
};

// Triangles, as plain data. A triangle (a, b, c) faces along Cross(b - a, c - a): clockwise, seen from outside.
// Models are made by chaining edits and adding the results up:
//
//     Mesh cherry = mesh::Sphere(0.5f).Painted(red) + mesh::Capsule(0.03f, 0.6f).Moved({0, 0.7f, 0}).Painted(green);
struct Mesh
{
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;

    // Where in `indices` each sub-mesh after the first begins. Each sub-mesh is drawn with its own material.
    std::vector<std::uint32_t> subMeshStarts;

    int SubMeshCount() const { return static_cast<int>(subMeshStarts.size()) + 1; }

    std::span<const std::uint32_t> SubMesh(int index) const;
    Bounds ComputeBounds() const;
    float Volume() const; // of a closed mesh

    Mesh Transformed(const Mat4& matrix) const;

    Mesh Moved(Vec3 offset) const { return Transformed(Compose(offset)); }

    Mesh Turned(Vec3 degrees) const { return Transformed(Compose(kZero, Euler(degrees))); }

    Mesh Scaled(Vec3 scale) const { return Transformed(Compose(kZero, {}, scale)); }

    Mesh Scaled(float scale) const { return Scaled(Vec3{scale}); }

    // With its mirror image across x = 0.
    Mesh Paired() const { return *this + Scaled({-1.0f, 1.0f, 1.0f}); }

    // So many copies, evenly turned about y.
    Mesh Ringed(int count) const;

    // Moves every vertex through a smooth function; the normals follow.
    Mesh Deformed(const std::function<Vec3(Vec3)>& move) const;

    // Curls the y axis toward +x, by so many degrees for each unit of height.
    Mesh Bent(float degreesPerUnit) const;

    Mesh Painted(Color color) const;
    Mesh Painted(const std::function<Color(const Vertex&)>& paint) const;

    // Projects the texture from -z onto a square of that size. It shows on that side only.
    Mesh WithDecal(Vec2 center, float size) const;
    Mesh Untextured() const;

    // Adds to the last sub-mesh.
    Mesh& operator+=(const Mesh& other);

    Mesh operator+(const Mesh& other) const { return Mesh(*this) += other; }
};

// A finished mesh is shared and never changes.
struct SharedMesh : Mesh
{
    Bounds bounds;

    // The renderer's copy, made at the first drawing.
    mutable std::shared_ptr<struct GpuMesh> gpu;
};

using MeshPtr = std::shared_ptr<const SharedMesh>;

MeshPtr Share(Mesh mesh);

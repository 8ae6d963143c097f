// What renderers and the interface hand to the drawing code: plain data, with no graphics calls behind it.
#pragma once

#include "engine/mesh/mesh.hpp"
#include "engine/render/material.hpp"

#include <optional>
#include <vector>

// A point of view, and what lies behind everything.
struct View
{
    Mat4 worldToView;
    Mat4 projection;
    MaterialPtr sky; // none leaves the background clear

    // Things fade into the sky between these distances.
    float fogStart = 1e8f;
    float fogEnd = 2e8f;
};

struct DrawItem
{
    const SharedMesh* mesh;
    const Material* material;
    Mat4 matrix;
    Color tint;
    Vec4 uvRect{0.0f, 0.0f, 1.0f, 1.0f}; // offset and size
    Vec4 shape;                          // Shape: half size, corner radius, border. Distance: x is the outline's level
    int subMesh = 0;
    int order = 0;              // blended items draw by order, and then from far to near
    std::optional<float> depth; // of the matrix's origin unless set; equal depths keep their order
    std::optional<Vec4> clip;   // in pixels: left, bottom, right, top
};

class DrawList
{
public:
    void Add(const DrawItem& item) { items.push_back(item); }

    std::vector<DrawItem> items;
    Vec3 eyePosition;
    Quat eyeRotation;
};

// A square of side 1 that faces -z.
const MeshPtr& UnitQuad();

#pragma once

#include "art/fruit/fruit.hpp"
#include "art/palette.hpp"
#include "engine/mesh/shapes.hpp"

namespace fruit
{
// A body's silhouette: (radius, height) points from its bottom pole to its top pole.
using Outline = std::vector<Vec2>;

// A skin of small cushions, like a pineapple's or a cob's.
struct Quilt
{
    int around;
    int rows;
    bool diamonds; // else they stand in a grid
    float height;
    Color top;
    Color seam;
};

struct Stripes
{
    Color ground;
    Color stripe;
    float width;  // as a share of the distance between two stripes
    float zigzag; // in the same measure
};

// The parts that kobbits are made of, each closed, at one level of detail.
class Modeller
{
public:
    explicit Modeller(Detail detail) : _detail(detail) {}

    // Tiny takes the low value; the parts below are coarser still for it.
    int Pick(int low, int medium, int high) const { return IsLow() ? low : _detail == Detail::Medium ? medium : high; }

    int Pick(int tiny, int low, int medium, int high) const { return IsTiny() ? tiny : Pick(low, medium, high); }

    bool IsLow() const { return _detail == Detail::Low || IsTiny(); }

    bool IsTiny() const { return _detail == Detail::Tiny; }

    // Leaves out a part that is too small to matter at low detail.
    Mesh Fine(const Mesh& part) const { return IsLow() ? Mesh{} : part; }

    Mesh Body(const Outline& outline) const;
    Mesh Quilted(const Outline& outline, const Quilt& quilt) const;
    Mesh Striped(const Outline& outline, const Stripes& stripes) const;

    // One of many small balls.
    Mesh Bead(float radius, Color color) const;

    // A round lump of the given sides; when tiny, a double pyramid that shades as smoothly.
    Mesh Ball(Vec3 radii, int sides) const;

    // The outline with as few points as the detail needs, along the smooth curve through it.
    Outline Rows(const Outline& outline) const;

    // Both grow up from the origin. A leaf's flat side faces -z, and a positive curl bends its tip that way.
    Mesh Stem(float radius, float length, Color color = palette::brown) const;
    Mesh Leaf(float length, float width, float curl = 30.0f, Color base = palette::greenShade,
              Color tip = Rgb(0x7FDC52)) const;

private:
    Detail _detail;
};

// A tiny pointed grain that lies flat against -z.
Mesh Seed(float length, Color color);

// Degrees about y, from the face.
float YawOf(Vec3 point);

// Lays a part on a body, a share of the way up its outline, with the part's -z pointing outward.
Mesh Stuck(const Mesh& part, const Outline& outline, float share, float yaw);

// Swells and pinches a body so many times around y, with a swelling at the face.
Mesh Lobed(const Mesh& body, int lobes, float depth);

// Blends from one colour at the mesh's bottom to another at its top.
Mesh Ripened(const Mesh& part, Color bottom, Color top);

// Paints each triangle in one colour, chosen at its middle, for borders that stay sharp.
Mesh Patched(const Mesh& part, const std::function<Color(const Vertex&)>& paint);

// A body with its face at a height, and trimmings that the face does not touch.
Mesh Faced(const Mesh& body, float height, float size, const Mesh& trimmings = {});
} // namespace fruit

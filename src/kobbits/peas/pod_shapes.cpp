/*
 * Models the two halves of the pod from one outline, so that their edges meet along the seam. Leaf
 * describes the front half as a peelable shape, and Shell turns a recoloured copy of it to the
 * back and adds seams, tail and crown. Both are built on first use and then shared.
 */
#include "kobbits/peas/pod_shapes.hpp"

#include "art/fruit/modeller.hpp"

namespace pea_pod
{
namespace
{
constexpr int kColumns = 8;
constexpr int kRows = 48;

constexpr Color kHollow{0.62f, 0.7f, 0.66f};
constexpr Color kLining = Rgb(0xCDF08C);
constexpr Color kSeam{1.35f, 1.15f, 1.1f};
constexpr Color kStalk{0.72f, 0.8f, 0.8f};

float HeightAt(float v)
{
    return (v - 0.5f) * kLength;
}

// Full along the peas, and pointed at both ends.
float Girth(float v)
{
    // Gives 1 in the middle, about 0.99 at v = 0.25 and 0 at the tips. The max keeps the base from
    // going negative, for which a power of 0.9 is not a number.
    return std::pow(std::max(0.0f, 1.0f - std::pow(std::abs(2.0f * v - 1.0f), 6.0f)), 0.9f);
}

// The peas show through the skin as soft bumps.
float Bumps(float v)
{
    // The six peas sit at odd multiples of half a spacing, where the cosine is -1 and the width
    // grows to 1.03; between them it shrinks to 0.97.
    return 1.0f - 0.03f * std::cos(HeightAt(v) / kPeaSpacing * kTau);
}

std::vector<Vec2> Outline()
{
    std::vector<Vec2> outline;
    for (int row = 0; row <= kRows; ++row)
    {
        const float v = float(row) / kRows;
        // Runs from the bottom tip to the top, and Shell counts on that when it hangs the tail on
        // the first point.
        outline.emplace_back(kHalfWidth * Girth(v) * Bumps(v), HeightAt(v));
    }
    return outline;
}

Color Veined(float across, float)
{
    // Full seam colour along the middle, faded out at 0.5 to either side.
    return Lerp(kSeam, Color{}, 2.0f * std::abs(across));
}

Mesh Crown()
{
    const fruit::Modeller make(fruit::Detail::Medium);
    const Mesh sepals = make.Leaf(0.5f, 0.26f, -50.0f, kStalk, kSeam).Turned({-100, 0, 0}).Ringed(5);
    const Mesh stalk = mesh::Tube({kZero, {0.02f, 0.16f, 0}, {0.12f, 0.3f, 0}, {0.27f, 0.33f, 0}}, 0.055f, 8, 8);
    return (sepals + (stalk + mesh::Sphere(0.12f, 10)).Painted(kStalk)).Moved({0.0f, HeightAt(1.0f), 0.0f});
}
} // namespace

const MeshPtr& Shell()
{
    static const MeshPtr shell = [] {
        PeelShape back = Leaf();
        back.inside = kHollow;
        back.rim = {};
        std::vector<Vec3> edge;
        for (const Vec2 point : back.outline)
            edge.emplace_back(point, 0.0f);
        const Mesh seams = mesh::Tube(edge, 0.035f, 6, kRows / 2).Painted(kSeam).Paired();
        const Mesh tail = mesh::Tube({kZero, {-0.02f, -0.1f, 0}, {-0.1f, -0.18f, 0}}, 0.04f).Moved(edge.front());
        // Only the inside: the outside of the back half faces away from the viewer, and the seams cover its edges.
        Mesh skin = PeelMesh(back, 0.0f).Turned({0, 180, 0});
        const std::span<const std::uint32_t> inside = skin.SubMesh(1);
        skin.indices.assign(inside.begin(), inside.end());
        skin.subMeshStarts.clear();
        return Share(skin + seams + tail + Crown());
    }();
    return shell;
}

const PeelShape& Leaf()
{
    static const PeelShape leaf{
        .outline = Outline(),
        .degrees = 180.0f,
        .thickness = 0.03f,
        .peeled = {{0.0f, 0.0f}, {0.3f, 0.38f}, {1.0f, 0.96f}},
        .bendLength = 0.6f,
        .bendDegrees = 88.0f,
        .curl = 6.0f,
        .outside = Veined,
        .inside = kLining,
        .rim = palette::green,
        .columns = kColumns,
        .rows = kRows,
    };
    return leaf;
}
} // namespace pea_pod

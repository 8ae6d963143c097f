#include "kobbits/peas/pod_shapes.hpp"

#include "art/fruit/modeller.hpp"

namespace pea_pod
{
namespace
{
constexpr int kColumns = 8;
constexpr int kRows = 48;
constexpr float kDepth = 0.43f;
constexpr float kPeaSpacing = 0.52f;
constexpr float kRollRadius = 0.24f;

constexpr Color kHollow{0.62f, 0.7f, 0.66f};
constexpr Color kLining{1.9f, 1.25f, 1.5f};
constexpr Color kSeam{1.35f, 1.15f, 1.1f};
constexpr Color kStalk{0.72f, 0.8f, 0.8f};

float HeightAt(float v)
{
    return (v - 0.5f) * kLength;
}

// Full along the peas, and pointed at both ends.
float Girth(float v)
{
    return std::pow(std::max(0.0f, 1.0f - std::pow(std::abs(2.0f * v - 1.0f), 6.0f)), 0.9f);
}

// The peas show through the skin as soft bumps.
float Bumps(float v)
{
    return 1.0f - 0.05f * std::cos(HeightAt(v) / kPeaSpacing * kTau);
}

// A point of the front half.
Vec3 Skin(float u, float v)
{
    const float width = kHalfWidth * Lerp(1.0f, Bumps(v), 0.4f);
    return {-std::cos(u * kPi) * width * Girth(v), HeightAt(v), -std::sin(u * kPi) * kDepth * Girth(v) * Bumps(v)};
}

// A sheet with a different colour on its back.
Mesh Lined(const std::function<Vec3(float, float)>& point, Color back)
{
    const auto veined = [](const Vertex& vertex) {
        return Lerp(Color{}, kSeam, 1.0f - std::abs(vertex.uv.x - 0.5f) * 4);
    };
    return mesh::Surface(kColumns, kRows, point).Painted(veined) +
           mesh::Surface(kColumns, kRows, [&](float u, float v) { return point(1.0f - u, v); }).Painted(back);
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
        std::vector<Vec3> edge;
        for (int row = 0; row <= kRows; ++row)
            edge.push_back(Skin(0.0f, float(row) / kRows));
        const Mesh seams = mesh::Tube(edge, 0.035f, 6, kRows).Painted(kSeam).Paired();
        const Mesh tail = mesh::Tube({kZero, {-0.02f, -0.1f, 0}, {-0.1f, -0.18f, 0}}, 0.04f).Moved(edge.front());
        return Share(Lined(Skin, kHollow).Turned({0, 180, 0}) + seams + tail + Crown());
    }();
    return shell;
}

Mesh Leaf(float peeled)
{
    const float hinge = HeightAt(1.0f - peeled);
    const auto rolled = [=](float u, float v) {
        const Vec3 point = Skin(u, v);
        const float loose = point.y - hinge;
        if (loose <= 0.0f)
            return point;

        // The loose part flattens and winds toward the viewer, in a spiral that tightens toward its tip.
        const float radius = kRollRadius + 0.045f * peeled * kLength;
        const float inner = std::sqrt(std::max(0.003f, radius * radius - 0.04f * loose));
        const float angle = 2.0f * loose / (radius + inner);
        const float reach = inner + point.z * Lerp(1.0f, 0.12f, SmoothStep(0.0f, 0.35f, loose));
        return Vec3{point.x, hinge + reach * std::sin(angle), -radius + reach * std::cos(angle)};
    };
    return Lined(rolled, kLining);
}
} // namespace pea_pod

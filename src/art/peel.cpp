/*
 * Bends a strip of peel by rebuilding its mesh for a given clip time. MiddleLine first walks the
 * closed outline and records where each joint of the strip has moved, then PointOn spreads those
 * joints sideways into a surface. PeelMesh samples that surface twice, for the outside and the
 * inside, as two sub-meshes. AddPeel shows the strip at time 0, and PeelClip swaps in a new mesh
 * whenever the time changes.
 */
#include "art/peel.hpp"

#include "engine/math/spline.hpp"
#include "engine/mesh/shapes.hpp"

namespace
{
constexpr int kJoints = 96;

// A point of the strip's middle line. The vectors are (radius, height).
struct Joint
{
    Vec2 position;
    Vec2 radial;  // where the fruit's radius has been turned to
    Vec2 outward; // of the strip's surface
    float radius; // of the fruit where this point lay
    float looseness;
};

Vec2 Turned(Vec2 v, float degrees)
{
    const float sine = std::sin(degrees * kDegToRad), cosine = std::cos(degrees * kDegToRad);
    return {v.x * cosine - v.y * sine, v.x * sine + v.y * cosine};
}

// Decides which way the strip folds and which way its triangles face. Ends of equal height count
// as running down.
bool RunsUpward(const PeelShape& shape)
{
    return shape.outline.back().y > shape.outline.front().y;
}

// Walks the closed outline step by step, turning each step that has come away, so that the strip keeps its length.
std::vector<Joint> MiddleLine(const PeelShape& shape, float time)
{
    std::vector<Vec3> points;
    for (const Vec2 point : shape.outline)
        points.emplace_back(point, 0.0f);
    const Spline closed(points);
    const float length = closed.Length();
    const float away = RunsUpward(shape) ? -1.0f : 1.0f;
    const float heldLength = (1.0f - shape.peeled(time)) * length;

    std::vector<Joint> joints;
    Vec2 rest = shape.outline.front(), position = rest;
    for (int i = 0; i <= kJoints; ++i)
    {
        // Length past the held part. For a strip 3 long with 0.7 peeled, 0.9 is held, so its
        // midpoint at 1.5 is 0.6 loose. With a bend length of 1.2 and 160 degrees that is halfway
        // through the fold, a turn of 80 degrees.
        const float loose = std::max(0.0f, length * float(i) / kJoints - heldLength);
        const float looseness = SmoothStep(0.0f, shape.bendLength, loose);
        const float turn =
            away * (shape.bendDegrees * looseness + shape.curl * std::max(0.0f, loose - shape.bendLength));
        const Vec2 next = closed.At(float(std::min(i + 1, kJoints)) / kJoints);
        const Vec2 step = Turned(next - rest, turn);
        // The last joint has no next point, so its step is zero and has no direction. It takes
        // over the previous joint's normal.
        const Vec2 outward = i < kJoints ? Turned(Normalized(step), away * 90.0f) : joints.back().outward;
        joints.push_back({position, Turned({1.0f, 0.0f}, turn), outward, rest.x, looseness});
        position += step;
        rest = next;
    }
    return joints;
}

Vec3 PointOn(const PeelShape& shape, const std::vector<Joint>& joints, float across, float along, float depth)
{
    // Stops one short of the last joint, so that index + 1 stays valid. At the free tip the blend
    // weight is then 1, which gives the last joint itself.
    const int index = Clamp(int(along * kJoints), 0, kJoints - 1);
    const auto blend = [&](auto Joint::*member) {
        return LerpUnclamped(joints[index].*member, joints[index + 1].*member, along * kJoints - float(index));
    };
    const float half =
        shape.degrees / 2.0f * shape.width(along) * (1.0f + shape.spread * blend(&Joint::looseness)) * kDegToRad;
    const float radius = blend(&Joint::radius);
    // How far the point drops below the middle line, as a share of the radius. With a half width
    // of 36 degrees the edges drop by 0.19 and the middle by 0, while a flatness of 1 drops every
    // point as far as the edges.
    const float sag = 1.0f - Lerp(std::cos(across * half), std::cos(half), shape.flatness);
    const Vec2 point = blend(&Joint::position) -
                       blend(&Joint::radial) * radius * sag * (1.0f - shape.relaxing * blend(&Joint::looseness)) -
                       blend(&Joint::outward) * depth;
    // The middle line's radius becomes -z, the side that the strip faces.
    const Vec3 position{radius * std::sin(across * half), point.y, -point.x};
    return shape.warp ? shape.warp(position) : position;
}
} // namespace

Mesh PeelMesh(const PeelShape& shape, float time)
{
    const std::vector<Joint> joints = MiddleLine(shape, time);
    // An outline that runs down reverses the rows, so the columns are reversed too. Otherwise the
    // outside's triangles would face inward.
    const float handedness = RunsUpward(shape) ? 1.0f : -1.0f;
    const auto across = [&](float u) { return handedness * (2.0f * u - 1.0f); };

    Mesh strip = mesh::Surface(shape.columns, shape.rows,
                               [&](float u, float v) { return PointOn(shape, joints, across(u), v, 0.0f); });
    if (shape.outside)
        for (Vertex& vertex : strip.vertices)
            vertex.color = shape.outside(across(vertex.uv.x), vertex.uv.y);

    // The inside swells from the edges, where it meets the outside.
    strip.subMeshStarts = {static_cast<std::uint32_t>(strip.indices.size())};
    strip += mesh::Surface(shape.columns, shape.rows, [&](float u, float v) {
                 // Zero at both side edges and both ends, and at full height in between from an
                 // eighth to seven eighths of the length, so the two surfaces meet without a gap.
                 const float swell = std::sin(kPi * u) * std::min(1.0f, 8.0f * std::min(v, 1.0f - v));
                 return PointOn(shape, joints, -across(u), v, shape.thickness * swell);
             }).Painted([&](const Vertex& vertex) {
        const Color inside = shape.insideAt ? shape.insideAt(-across(vertex.uv.x), vertex.uv.y) : shape.inside;
        // The held end, where v is 0, is left out and keeps the inside colour.
        const bool isEdge = vertex.uv.x == 0.0f || vertex.uv.x == 1.0f || vertex.uv.y == 1.0f;
        return isEdge ? shape.rim.value_or(inside) : inside;
    });
    return strip;
}

MeshRenderer& AddPeel(SceneObject& parent, std::string name, const PeelShape& shape, MaterialPtr outside,
                      MaterialPtr inside)
{
    // A shape whose peeled curve does not start at 0 appears partly open here.
    MeshRenderer& renderer = AddMesh(parent, std::move(name), Share(PeelMesh(shape, 0.0f)), std::move(outside));
    renderer.secondMaterial = std::move(inside);
    return renderer;
}

AnimationClip PeelClip(MeshRenderer& renderer, PeelShape shape)
{
    // Starts at 0 because AddPeel has already built that mesh. A repeated time, as when the finger
    // rests, then costs no rebuild.
    return [strip = Ref(renderer), shape = std::move(shape), shown = 0.0f](float time) mutable {
        if (strip && std::exchange(shown, time) != time)
            strip->mesh = Share(PeelMesh(shape, time));
    };
}

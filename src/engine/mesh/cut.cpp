/*
 * Splits a mesh by a plane and closes both halves. Triangles wholly on one side are passed on as
 * they are; those that straddle the plane are divided, and each leaves one edge lying in it. The
 * edges are chained into loops, the loops are filled as lids, and the lids join each half as its
 * last sub-mesh. Lids need the loops anticlockwise about the direction they face, so the lower
 * half is closed first and the loops are then reversed for the upper.
 */
#include "engine/mesh/cut.hpp"

#include "engine/mesh/shapes.hpp"

#include <algorithm>

namespace
{
// How far the middle of a lesser cut face sinks, as a share of its width.
constexpr float kDent = 0.01f;

using Loop = std::vector<Vertex>;

struct Edge
{
    Vertex from, to;
};

// Always from the upper vertex to the lower, so that both triangles on an edge get the very same point.
Vertex Crossing(const Vertex& above, const Vertex& below, const Plane& plane)
{
    const float t = InverseLerp(plane.SignedDistance(above.position), plane.SignedDistance(below.position), 0.0f);
    return {Lerp(above.position, below.position, t), Normalized(Lerp(above.normal, below.normal, t)),
            Lerp(above.uv, below.uv, t), Lerp(above.color, below.color, t), Lerp(above.textured, below.textured, t)};
}

// Fans out from the first corner, which is enough because a triangle cut by a plane leaves convex
// pieces: one of three corners and one of four.
void AddFan(Mesh& mesh, const std::vector<Vertex>& polygon)
{
    const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
    mesh.vertices.insert(mesh.vertices.end(), polygon.begin(), polygon.end());
    for (std::uint32_t i = 2; i < polygon.size(); ++i)
        mesh.indices.insert(mesh.indices.end(), {base, base + i - 1, base + i});
}

// The edges run anticlockwise about the plane's normal.
std::vector<Edge> SplitTriangles(const Mesh& whole, const Plane& plane, Hulls& hulls)
{
    std::vector<Edge> edges;
    std::vector<Vertex> upper, lower;
    const auto isAbove = [&](std::uint32_t index) {
        return plane.SignedDistance(whole.vertices[index].position) > 0.0f;
    };
    for (std::size_t i = 0; i < whole.indices.size(); i += 3)
    {
        const auto corners = std::span(whole.indices).subspan(i, 3);
        // None or three corners above means there is nothing to divide. A corner exactly on the
        // plane counts as below. The old indices stay valid because both hulls start with a full
        // copy of the vertices.
        if (const auto above = std::ranges::count_if(corners, isAbove); above % 3 == 0)
        {
            auto& indices = (above == 3 ? hulls.upper : hulls.lower).indices;
            indices.insert(indices.end(), corners.begin(), corners.end());
            continue;
        }
        upper.clear();
        lower.clear();
        Edge& edge = edges.emplace_back();
        for (std::size_t k = 0; k < 3; ++k)
        {
            const Vertex &a = whole.vertices[corners[k]], &b = whole.vertices[corners[(k + 1) % 3]];
            const bool startsAbove = isAbove(corners[k]);
            (startsAbove ? upper : lower).push_back(a);
            if (startsAbove == isAbove(corners[(k + 1) % 3]))
                continue;
            // The crossing goes to both sides. Two of the triangle's three sides cross: the one
            // going down starts the cut edge and the one coming up ends it, which gives the edges
            // a common direction.
            lower.push_back(upper.emplace_back(startsAbove ? Crossing(a, b, plane) : Crossing(b, a, plane)));
            (startsAbove ? edge.from : edge.to) = upper.back();
        }
        AddFan(hulls.upper, upper);
        AddFan(hulls.lower, lower);
    }
    return edges;
}

std::vector<Loop> Chain(std::vector<Edge> edges)
{
    // A plane that just grazes a corner leaves edges without length, which have no direction to
    // follow.
    std::erase_if(edges, [](const Edge& edge) { return Near(edge.from.position, edge.to.position); });
    std::vector<Loop> loops;
    while (!edges.empty())
    {
        Loop& loop = loops.emplace_back();
        for (auto next = edges.begin(); next != edges.end();)
        {
            const Vec3 end = next->to.position;
            loop.push_back(next->from);
            edges.erase(next);
            next = std::ranges::min_element(edges, {},
                                            [&](const Edge& other) { return Distance(other.from.position, end); });
            // The loop closes once its own start is at least as near as the best remaining edge,
            // which needs no exact match of positions. Where no edge is left it ends as well.
            if (next != edges.end() && Distance(loop.front().position, end) <= Distance(next->from.position, end))
                break;
        }
    }
    return loops;
}

float Area(const Loop& loop)
{
    // For a flat loop the cross products add up to twice the area, wherever the origin lies.
    Vec3 sum;
    for (std::size_t i = 0; i < loop.size(); ++i)
        sum += Cross(loop[i].position, loop[(i + 1) % loop.size()].position);
    return Length(sum) / 2.0f;
}

// Closes one loop of the hull that lies behind `outward`; the loop runs anticlockwise about it.
Mesh Lid(const Loop& loop, Vec3 outward, bool isMain)
{
    const Quat toPlane = Inverse(LookRotation(outward));
    Bounds extent;
    std::vector<Vec2> outline;
    for (const Vertex& vertex : loop)
    {
        extent.Include(toPlane * vertex.position);
        outline.emplace_back(toPlane * vertex.position);
    }
    const Vec3 middle = Inverse(toPlane) * extent.Center();

    Mesh lid;
    bool isFan = true; // whether the middle sees the whole outline
    const auto count = static_cast<std::uint32_t>(loop.size());
    for (std::uint32_t i = 0; i < count; ++i)
    {
        // Dividing by the extent puts the rim on a circle of radius 0.5 in uv, whatever its
        // proportions: in a face 2 wide, a point 1 to the right of the middle gets (1, 0.5).
        const Vec2 spoke = (outline[i] - Vec2(extent.Center())) / glm::max(Vec2(extent.Size()), 1e-6f);
        const Vec2 uv = Normalized(spoke) * 0.5f + 0.5f;
        lid.vertices.push_back({loop[i].position, outward, uv, isMain ? Color{} : loop[i].color, float(isMain)});
        // Index `count` is the hub, added below if the fan holds; otherwise these indices are
        // replaced.
        lid.indices.insert(lid.indices.end(), {count, i, (i + 1) % count});
        // A triangle that faces away shows that the middle cannot see that edge. The small
        // tolerance lets edges in line with the middle pass.
        isFan &= Dot(Cross(loop[i].position - middle, loop[(i + 1) % count].position - middle), outward) > -1e-6f;
    }
    if (isFan)
    {
        // Where pieces overlap their lids would flicker, were the lesser ones not slightly hollow.
        Vertex hub = lid.vertices.front();
        hub.position = middle - outward * (isMain ? 0.0f : kDent * Length(extent.Size()));
        hub.uv = {0.5f, 0.5f};
        lid.vertices.push_back(hub);
        return lid;
    }
    for (std::uint32_t i = 0; i < count; ++i)
        lid.vertices[i].uv = (outline[i] - Vec2(extent.min)) / glm::max(Vec2(extent.Size()), 1e-6f);
    lid.indices = mesh::Triangulate(outline);
    return lid;
}

Mesh Cap(const std::vector<Loop>& loops, Vec3 outward)
{
    const Loop& largest = *std::ranges::max_element(loops, {}, Area);
    Mesh cap;
    for (const Loop& loop : loops)
        cap += Lid(loop, outward, &loop == &largest);
    return cap;
}

void Close(Mesh& hull, const Mesh& cap)
{
    // Each hull began with all the vertices; keep those it uses.
    std::vector<Vertex> used;
    std::vector<int> newIndex(hull.vertices.size(), -1);
    for (std::uint32_t& index : hull.indices)
    {
        if (newIndex[index] < 0)
        {
            newIndex[index] = static_cast<int>(used.size());
            used.push_back(hull.vertices[index]);
        }
        index = static_cast<std::uint32_t>(newIndex[index]);
    }
    hull.vertices = std::move(used);
    // Set before the cap is added, since += extends the last sub-mesh. Whatever sub-meshes the
    // whole mesh had become one here.
    hull.subMeshStarts = {static_cast<std::uint32_t>(hull.indices.size())};
    hull += cap;
}
} // namespace

std::optional<Hulls> Cut(const Mesh& whole, const Plane& plane)
{
    Hulls hulls{{whole.vertices}, {whole.vertices}};
    std::vector<Loop> loops = Chain(SplitTriangles(whole, plane, hulls));
    if (loops.empty())
        return std::nullopt;

    Close(hulls.lower, Cap(loops, plane.normal));
    for (Loop& loop : loops)
        std::ranges::reverse(loop);
    Close(hulls.upper, Cap(loops, -plane.normal));
    return hulls;
}

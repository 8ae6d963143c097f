#include "engine/mesh/cut.hpp"

#include "engine/mesh/shapes.hpp"

#include <algorithm>

namespace
{
using Loop = std::vector<Vec3>;

struct Edge
{
    Vec3 from, to;
};

// Always from the upper vertex to the lower, so that both triangles on an edge get the very same point.
Vertex Crossing(const Vertex& above, const Vertex& below, const Plane& plane)
{
    const float t = InverseLerp(plane.SignedDistance(above.position), plane.SignedDistance(below.position), 0.0f);
    return {Lerp(above.position, below.position, t), Normalized(Lerp(above.normal, below.normal, t)),
            Lerp(above.uv, below.uv, t), Lerp(above.color, below.color, t), Lerp(above.textured, below.textured, t)};
}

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
            lower.push_back(upper.emplace_back(startsAbove ? Crossing(a, b, plane) : Crossing(b, a, plane)));
            (startsAbove ? edge.from : edge.to) = upper.back().position;
        }
        AddFan(hulls.upper, upper);
        AddFan(hulls.lower, lower);
    }
    return edges;
}

std::vector<Loop> Chain(std::vector<Edge> edges)
{
    std::erase_if(edges, [](const Edge& edge) { return Near(edge.from, edge.to); });
    std::vector<Loop> loops;
    while (!edges.empty())
    {
        Loop& loop = loops.emplace_back();
        for (auto next = edges.begin(); next != edges.end();)
        {
            const Edge edge = *next;
            edges.erase(next);
            loop.push_back(edge.from);
            next =
                std::ranges::min_element(edges, {}, [&](const Edge& other) { return Distance(other.from, edge.to); });
            if (next != edges.end() && Distance(loop.front(), edge.to) <= Distance(next->from, edge.to))
                break;
        }
    }
    return loops;
}

// The cut face of the lower hull.
Mesh Cap(const std::vector<Loop>& loops, const Plane& plane)
{
    const Quat toPlane = Inverse(LookRotation(plane.normal));
    Bounds extent;
    for (const Loop& loop : loops)
        for (const Vec3 point : loop)
            extent.Include(toPlane * point);

    Mesh cap;
    for (const Loop& loop : loops)
    {
        Mesh piece;
        std::vector<Vec2> outline;
        for (const Vec3 point : loop)
        {
            const Vec2 uv =
                (outline.emplace_back(toPlane * point) - Vec2(extent.min)) / glm::max(Vec2(extent.Size()), 1e-6f);
            piece.vertices.push_back({point, plane.normal, uv});
        }
        piece.indices = mesh::Triangulate(outline);
        cap += piece;
    }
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
    hull.subMeshStarts = {static_cast<std::uint32_t>(hull.indices.size())};
    hull += cap;
}
} // namespace

std::optional<Hulls> Cut(const Mesh& whole, const Plane& plane)
{
    Hulls hulls{{whole.vertices}, {whole.vertices}};
    const std::vector<Loop> loops = Chain(SplitTriangles(whole, plane, hulls));
    if (loops.empty())
        return std::nullopt;

    Mesh cap = Cap(loops, plane);
    Close(hulls.lower, cap);
    std::ranges::reverse(cap.indices);
    for (Vertex& vertex : cap.vertices)
        vertex.normal = -vertex.normal;
    Close(hulls.upper, cap);
    return hulls;
}

/*
 * Builds meshes, mostly by sampling a function over a grid. Surface does the shared work: it
 * places the vertices, adds up their normals, drops collapsed triangles and has JoinSeams smooth
 * the places where the sheet meets itself. Lathe and Sweep feed it round shapes, and the sphere,
 * capsule, cylinder, torus, disc and tube are thin layers over those two. Boxes are one face
 * turned six ways, while Extrude fills its flat faces through Triangulate and wraps a Surface
 * around the rim.
 */
#include "engine/mesh/shapes.hpp"

#include <algorithm>
#include <numeric>

namespace mesh
{
namespace
{
// Where a sheet closes on itself or shrinks to a pole, the vertices that coincide share one normal.
void JoinSeams(std::vector<Vertex>& grid, int columns, int rows)
{
    const auto at = [&](int column, int row) -> Vertex& { return grid[row * (columns + 1) + column]; };
    const auto join = [](Vertex& a, Vertex& b) {
        if (!Near(a.position, b.position))
            return;
        b.position = a.position;
        a.normal = b.normal = a.normal + b.normal;
    };
    for (int row = 0; row <= rows; ++row)
    {
        // A row is a pole if its first vertex coincides with the one halfway round. Rounding up
        // matters for a single column, where rounding down would compare the vertex with itself.
        if (!Near(at(0, row).position, at((columns + 1) / 2, row).position))
        {
            join(at(0, row), at(columns, row));
            continue;
        }
        Vertex& pole = at(0, row);
        for (int column = 1; column <= columns; ++column)
            pole.normal += at(column, row).normal;
        for (int column = 1; column <= columns; ++column)
        {
            at(column, row).position = pole.position;
            at(column, row).normal = pole.normal;
        }
    }
    for (int column = 0; column <= columns; ++column)
        join(at(column, 0), at(column, rows));
}

Vec2 OnCircle(float radians)
{
    return {std::cos(radians), std::sin(radians)};
}

// Twice the signed area of the triangle, positive where the corners run anticlockwise: (0, 0), (1,
// 0), (0, 1) gives 1.
float Turn(Vec2 a, Vec2 b, Vec2 c)
{
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// A flat polygon that faces -z.
Mesh Fill(const std::vector<Vec2>& outline)
{
    Mesh result;
    for (const Vec2 point : outline)
        result.vertices.push_back({Vec3(point, 0.0f), -kForward});
    result.indices = Triangulate(outline);
    // Reversing the whole list also reverses the three corners of each triangle, which turns the
    // polygon round to face -z.
    std::ranges::reverse(result.indices);
    return result;
}

// Six copies of a face at -z, turned to the six sides of a cube.
Mesh CubeOf(const Mesh& face)
{
    return face.Ringed(4) + face.Turned({90, 0, 0}) + face.Turned({-90, 0, 0});
}
} // namespace

Mesh Surface(int columns, int rows, const std::function<Vec3(float, float)>& point)
{
    Mesh result;
    for (int row = 0; row <= rows; ++row)
        for (int column = 0; column <= columns; ++column)
        {
            const Vec2 uv{float(column) / float(columns), float(row) / float(rows)};
            result.vertices.push_back({point(uv.x, uv.y), kZero, uv});
        }

    auto& grid = result.vertices;
    const auto addTriangle = [&](std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        // At a pole two corners of a cell coincide, so one of its two triangles has no area and is
        // left out.
        if (!Near(grid[a].position, grid[b].position) && !Near(grid[b].position, grid[c].position) &&
            !Near(grid[a].position, grid[c].position))
            result.indices.insert(result.indices.end(), {a, b, c});
    };
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column)
        {
            const auto a = static_cast<std::uint32_t>(row * (columns + 1) + column);
            const std::uint32_t b = a + 1, c = a + columns + 1, d = c + 1;
            // The cross of the diagonals grows with the cell's area, so large cells weigh more in
            // the shared normals. It still works where two corners coincide at a pole.
            const Vec3 normal = Cross(grid[c].position - grid[b].position, grid[d].position - grid[a].position);
            for (const std::uint32_t corner : {a, b, c, d})
                grid[corner].normal += normal;
            addTriangle(a, c, b);
            addTriangle(b, c, d);
        }
    // Must come before the normals are normalised, since it adds the sums of coinciding vertices.
    // Those vertices stay separate because their uvs differ, such as u = 0 and u = 1.
    JoinSeams(grid, columns, rows);
    for (Vertex& vertex : grid)
        vertex.normal = Normalized(vertex.normal);
    return result;
}

Mesh Lathe(const std::vector<Vec2>& outline, int sides, int steps)
{
    const int last = static_cast<int>(outline.size()) - 1;
    // Past an end on the axis the outline goes on as its mirror image, which keeps the pole round.
    const auto at = [&](int i) {
        const int end = Clamp(i, 0, last);
        return i == end || outline[end].x != 0.0f ? outline[end] : outline[2 * end - i] * Vec2{-1.0f, 1.0f};
    };
    return Surface(sides, last * steps, [&](float u, float v) {
        const int row = RoundToInt(v * float(last * steps)), i = row / steps;
        const Vec2 p = row % steps == 0
                           ? at(i)
                           : CatmullRom(at(i - 1), at(i), at(i + 1), at(i + 2), float(row % steps) / float(steps));
        // At u = 0.5 the angle is a quarter turn back, which is -z; the seam at u = 0 therefore
        // lies on the far side, at +z.
        const Vec2 around = OnCircle((u - 0.75f) * kTau) * p.x;
        return Vec3{around.x, p.y, around.y};
    });
}

Mesh Sphere(float radius, int sides)
{
    return Capsule(radius, 2.0f * radius, sides);
}

Mesh Ellipsoid(Vec3 radii, int sides)
{
    return Sphere(1.0f, sides).Scaled(radii);
}

Mesh Capsule(float radius, float height, int sides)
{
    const int steps = std::max(2, (sides + 2) / 4);
    const float half = height / 2.0f - radius;
    std::vector<Vec2> outline;
    for (int i = -steps; i <= steps; ++i)
    {
        const Vec2 p = OnCircle(kPi / 2.0f * float(i) / float(steps)) * radius;
        // With a straight part the equator is needed twice, at its lower and upper end. A sphere
        // has half = 0 and gets it once.
        if (i == 0 && half > 0.0f)
            outline.push_back({p.x, -half});
        // The cosine of a quarter turn is not quite zero in floats, so the poles are put exactly
        // on the axis.
        outline.push_back({std::abs(i) == steps ? 0.0f : p.x, p.y + (i < 0 ? -half : half)});
    }
    return Lathe(outline, sides);
}

Mesh Cylinder(float radius, float height, float bevel, int sides)
{
    // `cut` places the middle point of each rounded rim: 0.29 is about 1 - cos 45 degrees, which
    // puts the point on a quarter circle of radius `bevel`.
    const float y = height / 2.0f, cut = bevel * 0.29f;
    return Lathe({{0, -y},
                  {radius - bevel, -y},
                  {radius - cut, cut - y},
                  {radius, bevel - y},
                  {radius, y - bevel},
                  {radius - cut, y - cut},
                  {radius - bevel, y},
                  {0, y}},
                 sides);
}

Mesh Torus(float ringRadius, float tubeRadius, int sides, int tubeSides)
{
    std::vector<Vec2> outline;
    // The modulo makes the last point repeat the first exactly, so that JoinSeams closes the tube.
    for (int i = 0; i <= tubeSides; ++i)
        outline.push_back(Vec2{ringRadius, 0.0f} +
                          OnCircle(kTau * float(i % tubeSides) / float(tubeSides)) * tubeRadius);
    return Lathe(outline, sides);
}

Mesh Box(Vec3 size)
{
    return CubeOf(Quad({1, 1}).Moved({0, 0, -0.5f})).Scaled(size);
}

Mesh RoundedBox(Vec3 size, float radius, int steps)
{
    // A cube whose grid lines crowd at its edges; each vertex is then pulled onto the rounded shape.
    const int cells = 2 * steps + 1;
    const auto line = [&](float t) {
        // With two steps the lines are at -2, -1.41, -1, 1, 1.41 and 2; the tangent spaces them at
        // even angles as seen from the corner points at 1. The middle cell ends up as the flat
        // part of the face.
        const int i = RoundToInt(t * float(cells));
        const int outward = i > steps ? i - steps - 1 : steps - i;
        return (i > steps ? 1.0f : -1.0f) * (1.0f + std::tan(kPi / 4.0f * float(outward) / float(steps)));
    };
    Mesh box = CubeOf(Surface(cells, cells, [&](float u, float v) { return Vec3{line(u), line(v), -2.0f}; }));
    for (Vertex& vertex : box.vertices)
    {
        // No line is at zero, so each sign is 1 or -1 and names one of the eight corners. What is
        // left of the position gives the direction from the centre of that corner's rounding.
        const Vec3 corner = glm::sign(vertex.position);
        vertex.normal = Normalized(vertex.position - corner);
        vertex.position = corner * (size / 2.0f - radius) + vertex.normal * radius;
    }
    return box;
}

Mesh Quad(Vec2 size)
{
    return Surface(1, 1, [size](float u, float v) { return Vec3((Vec2{u, v} - 0.5f) * size, 0.0f); });
}

Mesh Disc(float radius, int sides)
{
    return Lathe({{radius, 0}, {0, 0}}, sides).Turned({-90, 0, 0}).WithDecal({}, 2.0f * radius);
}

Mesh Sweep(const Spline& path, const std::function<float(float)>& radius, int sides, int rows)
{
    // The frame is carried along the path, so that the tube never twists.
    std::vector<Quat> frames{FromToRotation(kUp, path.DirectionAt(0.0f))};
    for (int row = 1; row <= rows; ++row)
        frames.push_back(FromToRotation(frames.back() * kUp, path.DirectionAt(float(row) / float(rows))) *
                         frames.back());

    return Surface(sides, rows + 2, [&](float u, float v) {
        // Ring -1 and ring rows + 1 are the ends: their vertices meet in one point, half a radius
        // beyond the path, and so close the tube.
        const int ring = RoundToInt(v * float(rows + 2)) - 1, row = Clamp(ring, 0, rows);
        const float share = float(row) / float(rows);
        const Vec2 around = OnCircle((u - 0.75f) * kTau);
        const Vec3 offset = ring == row ? Vec3{around.x, 0.0f, around.y} : kUp * (ring < 0 ? -0.5f : 0.5f);
        return path.At(share) + frames[row] * offset * radius(share);
    });
}

Mesh Tube(const std::vector<Vec3>& points, float radius, int sides, int rows)
{
    return Sweep(
        Spline(points), [radius](float) { return radius; }, sides, rows);
}

Mesh Extrude(const std::vector<Vec2>& outline, float thickness, float bevel)
{
    const std::size_t count = outline.size();
    std::vector<Vec2> inset;
    for (std::size_t i = 0; i < count; ++i)
    {
        // For an anticlockwise outline, inside is to the left of the direction of travel. At the
        // corner (0, 0) of a square the directions (1, 0) and (0, -1) add up to (1, -1), whose
        // left is (1, 1), toward the middle.
        const Vec2 along = Normalized(outline[(i + 1) % count] - outline[i]) +
                           Normalized(outline[i] - outline[(i + count - 1) % count]);
        inset.push_back(outline[i] + Normalized(Vec2{-along.y, along.x}) * bevel);
    }
    const float z = thickness / 2.0f;
    const float edge = std::min(bevel, z);
    const Mesh face = Fill(inset).Moved({0, 0, -z});
    return face + face.Scaled({1, 1, -1}) + Surface(int(count), 3, [&](float u, float v) {
               const auto i = static_cast<std::size_t>(RoundToInt(u * float(count))) % count;
               const Vec3 rim[] = {{inset[i], z}, {outline[i], z - edge}, {outline[i], edge - z}, {inset[i], -z}};
               return rim[RoundToInt(v * 3.0f)];
           });
}

std::vector<std::uint32_t> Triangulate(const std::vector<Vec2>& outline)
{
    std::vector<std::uint32_t> left(outline.size()), triangles;
    std::iota(left.begin(), left.end(), 0u);
    // Clips ears. Where a whole round finds none, as on a straight run, the next corner goes regardless.
    for (std::size_t at = 0, refused = 0; left.size() >= 3; at %= left.size())
    {
        const std::uint32_t a = left[(at + left.size() - 1) % left.size()], b = left[at],
                            c = left[(at + 1) % left.size()];
        const auto isInside = [&](std::uint32_t other) {
            const Vec2 p = outline[other];
            return other != a && other != b && other != c && Turn(outline[a], outline[b], p) >= 0.0f &&
                   Turn(outline[b], outline[c], p) >= 0.0f && Turn(outline[c], outline[a], p) >= 0.0f;
        };
        const bool isEar = Turn(outline[a], outline[b], outline[c]) > 0.0f && std::ranges::none_of(left, isInside);
        // Each clip removes one corner, so the loop ends and n corners give n - 2 triangles. A
        // square gives (3, 0, 1) and then (3, 1, 2).
        if (isEar || ++refused > left.size())
        {
            triangles.insert(triangles.end(), {a, b, c});
            left.erase(left.begin() + static_cast<std::ptrdiff_t>(at));
            refused = 0;
        }
        else
            ++at;
    }
    return triangles;
}
} // namespace mesh

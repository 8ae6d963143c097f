/*
 * Makes the parts that fruit shapes are put together from, at the level of detail the Modeller
 * holds. An outline lists radius and height from bottom to top; FrontOf stands it up as a curve on
 * the -z side, and bodies, quilts and stuck-on parts take their places from that curve or from a
 * lathe of the same outline. The free functions then deform, paint and join finished meshes. Yaw
 * is in degrees, with 0 at the front and growing toward +x.
 */
#include "art/fruit/modeller.hpp"

#include <array>

namespace fruit
{
namespace
{
constexpr int kTinySides = 8;
constexpr int kTinyRows = 4;
constexpr int kTinyBallSides = 4;
constexpr float kTinyBallGrowth = 1.15f; // for the corners that it cuts

Spline FrontOf(const Outline& outline)
{
    std::vector<Vec3> points;
    for (const Vec2 point : outline)
        points.emplace_back(0.0f, point.y, -point.x);
    return Spline(points, 6);
}

// Points spread evenly along the smooth curve through the outline, with its own ends.
Outline Resampled(const Outline& outline, int rows)
{
    const Spline front = FrontOf(outline);
    // The two ends are copied and not sampled, so an outline that starts and ends on the axis
    // still does, and the body stays closed. The result has rows + 1 points.
    Outline points = {outline.front()};
    for (int row = 1; row < rows; ++row)
    {
        const Vec3 point = front.At(float(row) / float(rows));
        points.emplace_back(-point.z, point.y);
    }
    points.push_back(outline.back());
    return points;
}

Vertex OnBody(const Spline& front, float share, float yaw)
{
    const Quat turn = Euler(0.0f, -yaw, 0.0f);
    // For a curve that goes straight up, up crossed with right gives -z, which is outward at the
    // front. An outline listed from top to bottom would turn the normals inward.
    return {turn * front.At(share), turn * Cross(front.DirectionAt(share), kRight)};
}

// The corners run clockwise, seen from outside.
Mesh Cushion(const Vertex& middle, const std::array<Vertex, 4>& corners, const Quilt& quilt, bool hasShoulder)
{
    Mesh cushion;
    const auto add = [&](const Vertex& corner, float outward, float lift, float tilt, Color color) {
        const Vec3 away = Normalized(corner.position - middle.position);
        // The outer corners are taken as they are, not through Lerp, whose rounding could open
        // cracks between neighbouring cushions.
        const Vec3 base = outward == 1.0f ? corner.position : Lerp(middle.position, corner.position, outward);
        const Vec3 normal = Normalized(Lerp(middle.normal, corner.normal, outward) + away * tilt);
        cushion.vertices.push_back({base + middle.normal * quilt.height * lift, normal, {}, color});
    };
    add(middle, 0.0f, 1.0f, 0.0f, quilt.top);
    if (hasShoulder)
        for (const Vertex& corner : corners)
            add(corner, 0.72f, 0.8f, 0.35f, quilt.top);
    // Without a shoulder the seam colour fades over the whole cushion, so it is mixed with 40
    // percent of the top colour to keep the cushion from looking too dark.
    for (const Vertex& corner : corners)
        add(corner, 1.0f, 0.0f, 0.6f, hasShoulder ? quilt.seam : Lerp(quilt.seam, quilt.top, 0.4f));

    for (std::uint32_t a = 1; a <= 4; ++a)
    {
        // Vertex 0 is the middle and 1 to 4 the ring around it, so b follows a and goes from 4
        // back to 1. With a shoulder, the outer corners are 5 to 8, each 4 after its shoulder.
        const std::uint32_t b = a % 4 + 1;
        cushion.indices.insert(cushion.indices.end(), {0, a, b});
        if (hasShoulder)
            cushion.indices.insert(cushion.indices.end(), {a, a + 4, b, b, a + 4, b + 4});
    }
    return cushion;
}
} // namespace

Mesh Modeller::Body(const Outline& outline) const
{
    return mesh::Lathe(Rows(outline), Pick(kTinySides, 10, 18, 36), Pick(1, 2, 4));
}

Outline Modeller::Rows(const Outline& outline) const
{
    return IsTiny() ? Resampled(outline, kTinyRows) : outline;
}

Mesh Modeller::Quilted(const Outline& outline, const Quilt& given) const
{
    Quilt quilt = given;
    if (IsTiny())
    {
        // Integer division rounds down, so 7 around become 4. The lower limits keep enough
        // cushions to go round the body.
        quilt.around = std::max(4, quilt.around * 2 / 3);
        quilt.rows = std::max(3, quilt.rows * 2 / 3);
    }
    const Spline front = FrontOf(outline);
    const auto at = [&](float column, float row) {
        // Repeat brings column 7 of 7 back to yaw 0, so the last column meets the first.
        return OnBody(front, row / float(quilt.rows), 360.0f * Repeat(column / float(quilt.around), 1.0f));
    };
    const bool hasShoulders = _detail == Detail::High;
    Mesh body;
    // Diamonds are centred on the row lines, of which there is one more than there are rows; the
    // flag adds it as 1. Squares are centred between the lines. Odd rows of diamonds shift by half
    // a column to fill the gaps.
    for (int row = 0; row < quilt.rows + quilt.diamonds; ++row)
        for (int column = 0; column < quilt.around; ++column)
        {
            const float x = float(column) + (quilt.diamonds && row % 2 ? 0.5f : 0.0f), y = float(row);
            const float left = x - 0.5f, right = x + 0.5f;
            if (quilt.diamonds)
                body += Cushion(at(x, y), {at(left, y), at(x, y + 1), at(right, y), at(x, y - 1)}, quilt, hasShoulders);
            else
                body += Cushion(at(x, y + 0.5f), {at(left, y), at(left, y + 1), at(right, y + 1), at(right, y)}, quilt,
                                hasShoulders);
        }
    return body;
}

Mesh Modeller::Striped(const Outline& outline, const Stripes& stripes) const
{
    // Each stripe is one column of the lathe, slid round to its width, with ground columns between.
    const int count = Pick(6, 8, 8), period = Pick(2, 3, 5), sides = count * period, steps = Pick(1, 2, 3);
    const Outline points = Rows(outline);
    const int rows = steps * int(points.size() - 1);
    Mesh body = mesh::Lathe(points, sides, steps);
    for (Vertex& vertex : body.vertices)
    {
        // As sides is a multiple of period, the vertices at the seam count as column 0 whether
        // their uv.x is 0 or 1, and both slide alike.
        const int column = RoundToInt(vertex.uv.x * float(sides)) % period;
        const float even = float(column) / float(period);
        // Column 0 starts the stripe, column 1 ends it, and the others share out the ground. For a
        // period of 3 and a width of 0.36, the columns at 0, 0.33 and 0.67 go to 0, 0.36 and 0.68.
        // The last term of the slide adds 0.32, which centres the stripe between 0.32 and 0.68.
        const float wanted = column == 0 ? 0.0f : Lerp(stripes.width, 1.0f, float(column - 1) / float(period - 1));
        // The sign changes from one row of vertices to the next. Both edges of a stripe sway
        // together, so it zigzags without changing its width.
        const float sway = RoundToInt(vertex.uv.y * float(rows)) % 2 ? stripes.zigzag : -stripes.zigzag;
        const float slide = wanted - even + sway + (1.0f - stripes.width) / 2.0f;
        const Quat turn = Euler(0.0f, -slide * 360.0f / float(count), 0.0f);
        vertex.position = turn * vertex.position;
        vertex.normal = turn * vertex.normal;
    }
    // The slide moved positions but left uv alone, so uv still tells which column a triangle came
    // from.
    return Patched(body, [&](const Vertex& middle) {
        return FloorToInt(middle.uv.x * float(sides)) % period == 0 ? stripes.stripe : stripes.ground;
    });
}

Mesh Modeller::Bead(float radius, Color color) const
{
    // Ball ignores its number of sides when tiny, hence the 0.
    return (IsTiny() ? Ball(Vec3{radius}, 0) : mesh::Sphere(radius, Pick(5, 8, 14))).Painted(color);
}

Mesh Modeller::Ball(Vec3 radii, int sides) const
{
    if (!IsTiny())
        return mesh::Ellipsoid(radii, sides);
    return mesh::Lathe({{0, -1}, {1, 0}, {0, 1}}, kTinyBallSides).Scaled(radii * kTinyBallGrowth);
}

Mesh Modeller::Stem(float radius, float length, Color color) const
{
    const Spline path({kZero, {0.04f * length, 0.5f * length, 0.0f}, {0.22f * length, length, 0.0f}});
    const auto width = [radius](float share) { return radius * Lerp(0.8f, 1.15f, share); };
    return mesh::Sweep(path, width, Pick(3, 4, 5, 10), Pick(1, 2, 5)).Painted(color);
}

Mesh Modeller::Leaf(float length, float width, float curl, Color base, Color tip) const
{
    const Mesh blade = mesh::Surface(Pick(4, 4, 8), Pick(2, 4, 8), [&](float u, float v) {
        // The width falls to nothing at both ends and is greatest about 0.44 of the way up. The
        // cross-section is a flat ellipse, 0.3 times as thick as it is wide, so the leaf has two
        // sides.
        const float half = width / 2.0f * std::sin(kPi * std::pow(v, 0.85f));
        return Vec3{-0.3f * half * std::sin(u * kTau), v * length, half * std::cos(u * kTau)};
    });
    // Painting comes before bending, while height still equals distance along the leaf. Dividing
    // by the length makes curl the bend of the whole leaf, whatever its size, so the length must
    // not be zero.
    return Ripened(blade, base, tip).Bent(curl / length).Turned({0, 90, 0});
}

Mesh Seed(float length, Color color)
{
    const Mesh grain = mesh::Lathe({{0, -0.5f}, {0.34f, -0.12f}, {0, 0.5f}}, 4);
    return grain.Scaled(Vec3{1.0f, 1.0f, 0.6f} * length).Painted(color);
}

float YawOf(Vec3 point)
{
    return std::atan2(point.x, -point.z) * kRadToDeg;
}

Mesh Stuck(const Mesh& part, const Outline& outline, float share, float yaw)
{
    const Spline front = FrontOf(outline);
    const Vec3 along = front.DirectionAt(share);
    const float pitch = std::atan2(along.z, along.y) * kRadToDeg;
    // The part's y axis ends up along the outline and its -z axis outward. It must be tilted at
    // the origin, then moved to the surface, and only then turned round the body's axis. Yaw is
    // negated so that YawOf gives the same angle back.
    return part.Turned({pitch, 0, 0}).Moved(front.At(share)).Turned({0, -yaw, 0});
}

Mesh Lobed(const Mesh& body, int lobes, float depth)
{
    return body.Deformed([=](Vec3 p) {
        const float swell = 1.0f + depth * std::cos(YawOf(p) * kDegToRad * float(lobes));
        return p * Vec3{swell, 1.0f, swell};
    });
}

Mesh Ripened(const Mesh& part, Color bottom, Color top)
{
    // The gradient spans the mesh that is passed in, so painting parts before or after joining
    // them gives different results. Earlier colours are replaced.
    const Bounds bounds = part.ComputeBounds();
    return part.Painted([&](const Vertex& vertex) {
        return Lerp(bottom, top, SmoothStep(bounds.min.y, bounds.max.y, vertex.position.y));
    });
}

Mesh Patched(const Mesh& part, const std::function<Color(const Vertex&)>& paint)
{
    Mesh result;
    for (std::size_t i = 0; i < part.indices.size(); i += 3)
    {
        const auto corners = std::span(part.indices).subspan(i, 3);
        // Just position and uv are averaged, so paint must not rely on the normal or colour of the
        // middle.
        Vertex middle;
        for (const std::uint32_t corner : corners)
        {
            middle.position += part.vertices[corner].position / 3.0f;
            middle.uv += part.vertices[corner].uv / 3.0f;
        }
        const Color color = paint(middle);
        for (const std::uint32_t corner : corners)
        {
            result.indices.push_back(std::uint32_t(result.vertices.size()));
            // Each triangle gets its own three vertices, because a shared one would blend the
            // colours of its neighbours. Normals are kept, so the shading stays smooth across the
            // sharp edges of colour.
            result.vertices.emplace_back(part.vertices[corner]).color = color;
        }
    }
    return result;
}

Mesh Faced(const Mesh& body, float height, float size, const Mesh& trimmings)
{
    // The decal goes on before the trimmings are added, so the face does not spread over leaves
    // and stems.
    return body.WithDecal({0.0f, height}, size) + trimmings.Untextured();
}
} // namespace fruit

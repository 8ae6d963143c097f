/*
 * Builds the ground of a chunk from its design. HeightAt adds up the hills at a point, and the
 * top, the edges and the normals all read it, so they fit together. PiecesOf cuts the track into
 * short pieces, each made of one-unit stripes with the edges added to the visible mesh, and keeps
 * them for later calls.
 */
#include "slicer/track/ground.hpp"

#include "engine/mesh/shapes.hpp"

#include <algorithm>
#include <map>

namespace ground
{
namespace
{
using Hill = ChunkDesign::Hill;
using Hazard = ChunkDesign::Hazard;

constexpr int kPieceLength = 5;
constexpr int kColumns = 6; // where a hole or a bank needs any
constexpr float kHoleLength = 5.0f;
constexpr Color kDarkStripe{0.985f, 0.935f, 0.875f};

// The right edge, seen from behind: a round kerb on top of the slab's side.
constexpr Vec2 kEdgeOutline[] = {{-0.02f, 0.0f}, {0.03f, 0.09f}, {0.13f, 0.11f},
                                 {0.21f, 0.02f}, {0.19f, -0.3f}, {0.0f, -0.45f}};

float Rise(const Hill& hill, float x, float t)
{
    const float round = 0.5f - 0.5f * std::cos(t * kTau);
    switch (hill.shape)
    {
    case Hill::Round: return round;
    case Hill::Peaked: return 1.0f - std::abs(2.0f * t - 1.0f);
    // Climbs over the first 35 percent, stays flat, and comes down over the last 35.
    case Hill::Table: return SmoothStep(0.0f, 0.35f, std::min(t, 1.0f - t));
    // The limits run backwards: full height from x -0.8 leftwards, none from 0.4 rightwards.
    case Hill::Bank: return round * SmoothStep(0.4f, -0.8f, x);
    case Hill::Kicker: break;
    }
    // A kicker is the one shape that ends at full height: a quarter at t 0.5, all of it at t 1.
    return t * t;
}

bool IsOpen(const ChunkDesign& design, float x, float z)
{
    return std::ranges::any_of(design.hazards, [&](const Hazard& h) {
        return h.kind == Hazard::Hole && HoleOf(h).Contains({x, 0.0f, z});
    });
}

// One unit of track, a column at a time.
Mesh Stripe(const ChunkDesign& design, float z)
{
    // One column will do while the height depends on z alone. A bank also varies with x, and a
    // hole needs columns that can be left out.
    const bool varies = std::ranges::count(design.hills, Hill::Bank, &Hill::shape) > 0 ||
                        std::ranges::count(design.hazards, Hazard::Hole, &Hazard::kind) > 0;
    const int columns = varies ? kColumns : 1;
    const float width = 2.0f * kHalfWidth / float(columns);
    Mesh stripe;
    // A column is dropped when its middle lies in a hole. Six columns are 0.4 wide, so a central
    // hole takes out the two centred on -0.2 and 0.2.
    for (int column = 0; column < columns; ++column)
        if (const float left = float(column) * width - kHalfWidth; !IsOpen(design, left + width / 2.0f, z + 0.5f))
            stripe += mesh::Surface(1, 1, [&](float u, float v) {
                return Vec3{left + u * width, HeightAt(design, left + u * width, z + v), z + v};
            });
    // Normals come from the design, not the triangles, so neighbouring stripes shade without a
    // seam.
    for (Vertex& vertex : stripe.vertices)
        vertex.normal = NormalAt(design, vertex.position.x, vertex.position.z);
    return stripe;
}

Mesh Edges(const ChunkDesign& design, int from, int to)
{
    constexpr int kSteps = std::size(kEdgeOutline) - 1;
    Mesh edges;
    // The outline is drawn for the right and mirrored for the left, but the height is read on the
    // true side, as a bank lifts the two differently.
    for (const float side : {-1.0f, 1.0f})
        edges += mesh::Surface(kSteps, design.hills.empty() ? 1 : to - from, [&](float u, float v) {
                     const Vec2 p = kEdgeOutline[RoundToInt(u * kSteps)];
                     const float z = Lerp(float(from), float(to), v);
                     return Vec3{kHalfWidth + p.x, HeightAt(design, side * kHalfWidth, z) + p.y, z};
                 }).Scaled({side, 1.0f, 1.0f});
    return edges;
}

Piece BuildPiece(const ChunkDesign& design, int from, int to)
{
    Mesh top;
    // Parity follows z in the chunk, so the stripes keep alternating across pieces of odd length.
    for (int z = from; z < to; ++z)
        top += Stripe(design, float(z)).Painted(z % 2 == 0 ? Color{} : kDarkStripe);
    Mesh look = top;
    look.subMeshStarts = {static_cast<std::uint32_t>(top.indices.size())};
    return {Share(look + Edges(design, from, to)), Share(top)};
}
} // namespace

float HeightAt(const ChunkDesign& design, float x, float z)
{
    float height = 0.0f;
    for (const Hill& hill : design.hills)
        height += hill.height * Rise(hill, x, InverseLerp(hill.from, hill.to, z));
    return height;
}

Vec3 NormalAt(const ChunkDesign& design, float x, float z)
{
    constexpr float kStep = 0.1f;
    // Height differences over 0.2 units give the slope; level ground leaves just the y part, which
    // points straight up.
    return Normalized(Vec3{HeightAt(design, x - kStep, z) - HeightAt(design, x + kStep, z), 2.0f * kStep,
                           HeightAt(design, x, z - kStep) - HeightAt(design, x, z + kStep)});
}

Bounds HoleOf(const Hazard& hole)
{
    // x 0 opens the middle from -0.4 to 0.4; x -1 opens the left half, from -1.2 to 0.
    const float middle = hole.x * kHalfWidth / 2.0f, half = hole.x == 0.0f ? 0.4f : kHalfWidth / 2.0f;
    return {{middle - half, 0.0f, hole.z}, {middle + half, 0.0f, hole.z + kHoleLength}};
}

const std::vector<Piece>& PiecesOf(const ChunkDesign& design)
{
    static std::map<const ChunkDesign*, std::vector<Piece>> built;
    std::vector<Piece>& pieces = built[&design];
    // A springboard's track ends at the lip of its ramp.
    const int end = design.ending == ChunkDesign::Springboard ? int(design.hills.front().to) : design.length;
    // Starting from the pieces already there makes a repeated call add nothing: length 12 gives
    // three pieces, so the next start is 15. Designs are told apart by address and must not move.
    for (int from = int(pieces.size()) * kPieceLength; from < end; from += kPieceLength)
        pieces.push_back(BuildPiece(design, from, std::min(from + kPieceLength, end)));
    return pieces;
}
} // namespace ground

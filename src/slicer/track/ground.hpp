// The ground of a chunk, in the space of its design: z counts from the near end.
#pragma once

#include "engine/mesh/mesh.hpp"
#include "slicer/track/chunk_design.hpp"

namespace ground
{
inline constexpr float kHalfWidth = 1.2f;

// A few units of track: short, so that it can be culled.
struct Piece
{
    MeshPtr look;  // the striped top, then the edges as a second sub-mesh
    MeshPtr solid; // the top alone
};

float HeightAt(const ChunkDesign& design, float x, float z);
Vec3 NormalAt(const ChunkDesign& design, float x, float z);

// The opening of a hole, flat.
Bounds HoleOf(const ChunkDesign::Hazard& hole);

// Built once for each design.
const std::vector<Piece>& PiecesOf(const ChunkDesign& design);
} // namespace ground

#pragma once

#include "engine/mesh/mesh.hpp"

#include <optional>

// Each hull is closed. Its last sub-mesh is the cut face. The largest piece of that is white and shows the texture,
// with v along +y and the picture's inner circle stretched to its outline; lesser pieces (a stem) keep their colour.
struct Hulls
{
    Mesh upper; // on the side that the plane's normal points to
    Mesh lower;
};

// Cuts a closed mesh, which may be made of several pieces. Nothing if the plane misses it.
std::optional<Hulls> Cut(const Mesh& whole, const Plane& plane);

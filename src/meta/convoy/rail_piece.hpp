#pragma once

#include "engine/render/renderer.hpp"

#include <span>

// Marks an object as a place on the track, turned along it.
class WayPoint : public Component
{};

// A copy of a way point's world pose, which is all that the ride reads.
struct WayPointInfo
{
    Vec3 Position;
    Quat Rotation;

    static WayPointInfo Of(const SceneObject& wayPoint) { return {wayPoint.Position(), wayPoint.Rotation()}; }
};

// Covers its piece with meshes, a stretch to each, so that what is out of view is not drawn.
class MeshTiling : public Component
{
public:
    struct Stretch
    {
        MeshPtr mesh;
        Vec3 position{};
    };

    void CreateMeshes();

    std::span<const Stretch> stretches; // shared by the pieces of a type
    MaterialPtr material;
};

// One piece of the track. It runs along +x from its origin, and ends at the height, depth and heading it began with.
class RailPiece : public Component
{
public:
    // The children of the third child's first child. The first lies on the last of the piece before.
    std::span<SceneObject* const> WayPoints() const { return Object().Child(2).Child(0).Children(); }

    int WayPointsCount() const { return static_cast<int>(WayPoints().size()); }

    std::vector<Vec3> nodes; // of its spline
};

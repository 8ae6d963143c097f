// These only move their pieces; a piece fails the run through its own SliceFinishObject. Distances are along z.
#pragma once

#include "engine/scene/scene_object.hpp"

class DynamicObstacle : public Component
{
public:
    // Takes the holder's children as the pieces.
    void FindHammers() { _hammers.assign(_hammersHolder->Children().begin(), _hammersHolder->Children().end()); }

    Ref<SceneObject> _hammersHolder;
    std::vector<Ref<SceneObject>> _hammers;

protected:
    void OnWake() override;

    // Negative once the body has passed it.
    float DistanceAhead(const SceneObject& object) const { return object.Position().z - _saw->Position().z; }

    Ref<SceneObject> _saw;
};

// Pieces that pop up from the floor, once each, as the body comes near.
class DynamicObstacleFloor : public DynamicObstacle
{
public:
    float _triggerDistance = 9.0f;
    float _delayRandom = 0.0f;

private:
    void OnStart() override;
    void OnUpdate() override;
};

// Hammers that swing freely far away, and are always at the end of their swing as the body passes.
class DynamicObstacleSwingingTop : public DynamicObstacle
{
public:
    float _angle = 15.0f;
    float _speed = 0.3f;
    bool _firstLeft = true;

private:
    void OnUpdate() override;
};

// Wall segments that rise and fall in a wave. As the body passes, the middle is up and the sides are down.
class DynamicObstacleWallUp : public DynamicObstacle
{
    void OnUpdate() override;
};

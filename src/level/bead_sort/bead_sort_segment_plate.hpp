#pragma once

#include "engine/ui/graphics.hpp"
#include "level/bead_sort/bead_sort_fruit.hpp"

// The level direction so many degrees clockwise from +z, seen from above.
inline Vec3 Bearing(float degrees)
{
    return {std::sin(degrees * kDegToRad), 0.0f, std::cos(degrees * kDegToRad)};
}

// A pie slice of the plate, which counts the beads of its own kind that are in it.
class BeadSortSegmentPlate : public Component, public TriggerListener
{
public:
    void InitSegment(float startDegree, float degree, float radius, KobbitType type, int count, Text& label);

    // From 0 for the smallest beads to 1 for the largest.
    void SetFruitSize(float size) { _incrementOffset = Lerp(0.3f, 0.4f, size); }

    // Both stack the bead above the drop point: at once, or by flying it there.
    void SpawnFruit(BeadSortFruit& fruit);
    void ReturnFruit(BeadSortFruit& fruit);

    KobbitType Type() const { return _type; }

    int FruitCollected() const { return _fruitCollected; }

    bool IsFull() const { return _fruitCollected == _fruitCount; }

    float _height = 0.0f;
    int _sidesCount = 1;
    Ref<SceneObject> _fallingPoint;
    Ref<SceneObject> _separator;

    Ref<BeadSortController> Controller;
    bool _isStartedEmpty = false;

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    Mesh Volume(float startDegree, float degree, float radius) const;
    Vec3 AboveDropPoint(float offset) const;
    Ref<BeadSortFruit> OwnBead(const Collider& collider) const;
    void Count(int change);

    KobbitType _type = KOBBIT_UNDEFINED;
    int _fruitCount = 0;
    int _fruitCollected = 0;
    Ref<Text> progress;
    float _spawnOffset = 0.0f;
    std::vector<Ref<BeadSortFruit>> _fruits;
    float _returningFruitOffset = 0.0f;
    float _incrementOffset = 0.0f;
};

// Marks the dish.
class BeadSortPlate : public Component
{};

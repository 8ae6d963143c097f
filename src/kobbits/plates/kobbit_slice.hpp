#pragma once

#include "app/kobbit_type.hpp"
#include "engine/scene/template.hpp"
#include "engine/tween/tween.hpp"

// Sixths are numbered clockwise from the top.
inline constexpr int kPlateSides = 6;

// A piece to be put on a plate: one to three neighbouring sixths of a kobbit.
class KobbitSlice : public Component
{
public:
    KobbitType Kobbit() const { return _kobbit; }

    int CountSides() const { return static_cast<int>(Sides.size()); }

    // Takes a shape that fits one of the plates, which are given by their free sixths, and pops up.
    void Init(std::vector<std::vector<int>> freeCircles);
    void MoveTo(SceneObject& parent, Vec3 position);

    KobbitType _kobbit = KOBBIT_UNDEFINED;
    Template<> _slicePrefab;
    std::vector<int> Sides;
    std::vector<Ref<SceneObject>> Slices;

private:
    void AddSide(int side);

    Sequence _sequence0, _sequence1;
};

/*
 * Gives a sector its shape, drops beads into it and keeps its count. A trigger volume over the
 * slice reports beads that enter and leave; those of the sector's own kind change their flags and
 * go through Count, which rewrites the label and tells the controller when the sector becomes full
 * or stops being so. InitSegment has to run before any bead enters, since it sets the kind, the
 * total and the label that Count uses.
 */
#include "level/bead_sort/bead_sort_segment_plate.hpp"

#include "engine/math/rng.hpp"
#include "level/bead_sort/bead_sort_controller.hpp"

namespace
{
constexpr float kDropHeight = 0.5f; // above the sector's top
constexpr float kScatter = 0.02f;   // enough for a column of beads to topple
} // namespace

void BeadSortSegmentPlate::InitSegment(float startDegree, float degree, float radius, KobbitType type, int count,
                                       Text& label)
{
    _type = type;
    _fruitCount = count;
    progress = label;
    Object().Add<HullCollider>(Share(Volume(startDegree, degree, radius))).SetTrigger(true);
    _fallingPoint->SetLocalPosition(Bearing(startDegree + degree * 0.5f) * radius * 0.5f +
                                    kUp * (_height + kDropHeight));
    const Vec3 angles = _separator->LocalEuler();
    _separator->SetLocalEuler({angles.x, -startDegree, angles.z});
}

// Its vertices come in pairs, top and bottom: first the centre, then along the rim.
Mesh BeadSortSegmentPlate::Volume(float startDegree, float degree, float radius) const
{
    Mesh volume;
    const auto addPair = [&](Vec3 foot) {
        volume.vertices.emplace_back().position = foot + kUp * _height;
        volume.vertices.emplace_back().position = foot;
    };
    addPair(kZero);
    for (int k = 0; k <= _sidesCount; ++k)
        addPair(Bearing(startDegree + degree * float(k) / float(_sidesCount)) * radius);
    // Here t is the top vertex of one rim pair and t + 2 that of the next. Each step adds a
    // triangle on top, one below and two for the outer wall. Ten sides make 24 vertices, so t runs
    // from 2 to 20.
    for (std::uint32_t t = 2; t + 3 < volume.vertices.size(); t += 2)
        volume.indices.insert(volume.indices.end(), {0, t, t + 2, 1, t + 3, t + 1, t, t + 1, t + 3, t, t + 3, t + 2});
    return volume;
}

Vec3 BeadSortSegmentPlate::AboveDropPoint(float offset) const
{
    return _fallingPoint->Position() + Vec3{rng::Float(-kScatter, kScatter), offset, rng::Float(-kScatter, kScatter)};
}

void BeadSortSegmentPlate::SpawnFruit(BeadSortFruit& fruit)
{
    fruit.Object().SetPosition(AboveDropPoint(_spawnOffset));
    _spawnOffset += _incrementOffset;
}

void BeadSortSegmentPlate::ReturnFruit(BeadSortFruit& fruit)
{
    // Beads in flight at the same time aim at different heights, so that they don't arrive inside
    // each other. With a step of 0.4 the first flies to 0.4 and a second to 0.8, and each arrival
    // takes one step off again.
    _returningFruitOffset += _incrementOffset;
    // Gravity would work against the tween, so the bead is kinematic in flight. Its old speed is
    // cleared on arrival, or it would shoot off sideways.
    fruit._rigidbody->isKinematic = true;
    fruit.IsActive = false;
    tween::Move(fruit.Object(), AboveDropPoint(_returningFruitOffset), 0.5f)
        .OwnedBy(*this)
        .OnComplete([this, bead = Ref(fruit)] {
            bead->Activate(0.5f);
            bead->_rigidbody->isKinematic = false;
            bead->_rigidbody->velocity = kZero;
            _returningFruitOffset = std::max(0.0f, _returningFruitOffset - _incrementOffset);
        });
}

Ref<BeadSortFruit> BeadSortSegmentPlate::OwnBead(const Collider& collider) const
{
    const Ref<BeadSortFruit> fruit = collider.Object().Get<BeadSortFruit>();
    return fruit && fruit->Type() == _type ? fruit : nullptr;
}

void BeadSortSegmentPlate::OnTriggerEnter(Collider& other)
{
    const Ref<BeadSortFruit> fruit = OwnBead(other);
    if (!fruit)
        return;
    fruit->IsActive = false;
    fruit->InRightSector = true;
    fruit->Hightlight();
    _fruits.push_back(fruit);
    Count(+1);
}

void BeadSortSegmentPlate::OnTriggerExit(Collider& other)
{
    const Ref<BeadSortFruit> fruit = OwnBead(other);
    if (!fruit)
        return;
    fruit->IsActive = true;
    fruit->InRightSector = false;
    std::erase(_fruits, fruit);
    Count(-1);
}

void BeadSortSegmentPlate::Count(int change)
{
    // Taken before the change, because SegmentUnfill is due only on the step from full to not
    // full.
    const bool wasFull = IsFull();
    _fruitCollected += change;
    progress->text = fmt::format("{}%", RoundToInt(float(_fruitCollected * 100) / float(_fruitCount)));
    if (IsFull())
        Controller->SegmentFill(_type);
    else if (wasFull)
        Controller->SegmentUnfill(_type);
    Controller->UpdateProgress();
}

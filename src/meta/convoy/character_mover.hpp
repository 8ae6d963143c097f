#pragma once

#include "app/meta_messages.hpp"
#include "core/module.hpp"
#include "engine/animation/animator.hpp"
#include "engine/animation/spring_bone.hpp"
#include "engine/tween/tween.hpp"
#include "meta/convoy/rail_piece.hpp"

// A rider's model.
class Character : public Component
{
public:
    CharacterType _characterType = CHARACTER_MAX1;
    Ref<Animator> _animator;
    Ref<SpringBone> _springBone;
};

// A truck's model.
class Truck : public Component
{
public:
    TruckType _truckType = TRUCK_0;
};

// One slot of the convoy. It holds every truck and every rider and shows at most one of each; hidden, it still moves.
class CharacterMover : public BaseMonoController
{
public:
    // How many way points the slot keeps from the start and from the end of the track.
    void SetWayPointOffset(int start, int end);

    // The slope under the slot in degrees, positive uphill.
    float GetAngle(std::span<const WayPointInfo> wayPoints, float wayValue) const;
    void MoveForward(std::span<const WayPointInfo> wayPoints, float wayValue);

    // A model that is already shown stays; the new type is then only recorded.
    void SetActiveTruck(bool value, ::TruckType truckType, bool isShowAnim);
    void SetActiveCharacter(bool value, ::CharacterType characterType, bool isShowAnim);
    void SetAnimation(CharacterAnimation animation);

    Ref<SceneObject> _trucksRoot;
    Ref<SceneObject> _charactersRoot;
    std::vector<Ref<Truck>> _trucks;
    std::vector<Ref<Character>> _characters;
    Ref<SceneObject> _showTruckObject;
    Ref<SceneObject> _showCharacterObject;

    bool IsActiveTruck = false;
    bool IsActiveCharacter = false;
    ::TruckType TruckType = TRUCK_0;
    ::CharacterType CharacterType = CHARACTER_MAX1;

private:
    Ref<Truck> _truck;
    Ref<Character> _character;
    int startWayPointOffset = 0;
    int endWayPointOffset = 0;
    CharacterAnimation _characterAnimation = CharacterAnimation::Empty;
    Tween _rotateCharacterTween;
};

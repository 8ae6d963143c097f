/*
 * Each late update measures how the tip's resting point has accelerated, feeds the opposite kick
 * to a damped spring, and turns the object toward the displaced tip. Enabling clears the frame
 * count, so the motion history is rebuilt before the spring acts.
 */
#include "engine/animation/spring_bone.hpp"

#include "engine/frame.hpp"
#include "engine/scene/scene_object.hpp"

void SpringBone::OnWake()
{
    _rest = Object().LocalRotation();
}

void SpringBone::OnLateUpdate()
{
    const float delta = frame::Delta();
    if (delta <= 0.0f)
        return;

    SceneObject& bone = Object();
    // The anchor is measured in the rest pose; with last frame's lean left in, the spring would
    // react to its own output.
    bone.SetLocalRotation(_rest);
    const Vec3 anchor = bone.ToWorld(tip);
    const Vec3 anchorVelocity = (anchor - _anchor) / delta;
    const Vec3 kick = _anchorVelocity - anchorVelocity;
    _anchor = anchor;
    _anchorVelocity = anchorVelocity;

    // It takes two earlier positions to know an acceleration.
    if (_framesSeen < 2)
    {
        ++_framesSeen;
        _offset = _offsetVelocity = kZero;
        return;
    }

    // An implicit step, which is stable at any stiffness.
    const float omega = kTau * frequency;
    _offsetVelocity = (_offsetVelocity + kick - _offset * (omega * omega * delta)) /
                      (1.0f + 2.0f * damping * omega * delta + omega * omega * delta * delta);
    _offset += _offsetVelocity * delta;

    const Vec3 arm = anchor - bone.Position();
    // An offset this long turns the arm by at most maxAngle, whatever its direction: an arm of 2
    // at 25 degrees gives about 0.85.
    const float reach = Length(arm) * std::sin(maxAngle * kDegToRad);
    if (Length(_offset) > reach)
    {
        _offset = Normalized(_offset) * reach;
        _offsetVelocity = kZero;
    }
    if (reach > 0.0f)
        bone.SetRotation(FromToRotation(arm, arm + _offset) * bone.Rotation());
}

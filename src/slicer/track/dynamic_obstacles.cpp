/*
 * Moves the pieces of obstacles by their distance from the body, which OnWake looks up. Floor
 * pieces rise once when it comes near, while hammers and wall segments are posed anew in every
 * update.
 */
#include "slicer/track/dynamic_obstacles.hpp"

#include "engine/frame.hpp"
#include "engine/math/rng.hpp"
#include "slicer/body/objects_slicer.hpp"
#include "slicer/body/slicer_move_controller.hpp"

void DynamicObstacle::OnWake()
{
    _saw = FindComponent<ObjectsSlicer>()->Object();
}

void DynamicObstacleFloor::OnStart()
{
    for (const Ref<SceneObject>& piece : _hammers)
        piece->SetActive(false);
}

void DynamicObstacleFloor::OnUpdate()
{
    for (Ref<SceneObject>& entry : _hammers)
    {
        if (!entry || DistanceAhead(*entry) >= _triggerDistance)
            continue;
        // Emptying the entry first keeps later updates from starting the same piece again while
        // its delay runs.
        SceneObject& piece = *std::exchange(entry, nullptr);
        tween::After(piece, rng::Value() * _delayRandom, [&piece] {
            piece.SetActive(true);
            tween::LocalMoveY(piece, 0.0f, 0.5f);
        });
    }
}

void DynamicObstacleSwingingTop::OnUpdate()
{
    const float clock = frame::Time() * _speed / SlicerMoveController::SawSpeedMultiplier() * kPi;
    for (std::size_t i = 0; i < _hammers.size(); ++i)
    {
        const float passed = -DistanceAhead(*_hammers[i]);
        // The clock's share fades out between 20 and 3 ahead, so as the body passes the swing is
        // cos(0) = 1, its full angle.
        const float swing =
            Lerp(std::cos(passed * _speed + clock), std::cos(passed * _speed), InverseLerp(-20.0f, -3.0f, passed));
        _hammers[i]->SetLocalEuler({0.0f, 0.0f, swing * _angle * ((i % 2 == 0) == _firstLeft ? -1.0f : 1.0f)});
    }
}

void DynamicObstacleWallUp::OnUpdate()
{
    for (std::size_t i = 0; i < _hammers.size(); ++i)
    {
        // Three segments get 0, 1 and 0, so at distance 0 the middle stands at 1 and the sides at
        // 0.
        const float edge = 1.0f - std::abs(Lerp(-1.0f, 1.0f, InverseLerp(0.0f, float(_hammers.size() - 1), float(i))));
        tween::Kill(*_hammers[i]);
        tween::LocalMoveY(*_hammers[i], PingPong(std::abs(DistanceAhead(Object()) * 0.2f) + edge, 1.0f), 0.1f);
    }
}

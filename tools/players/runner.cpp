/*
 * Steers the run a little per call by sliding a held finger sideways. Each call turns the
 * obstacles ahead into closed stretches of x, weighs them against the position of the next kobbit,
 * and converts the remaining shift into a finger drag. Once the finish jump is airborne, steering
 * stops and lifting the finger is the only action left.
 */
#include "app/corvanel/corvanel.hpp"
#include "engine/physics/collider.hpp"
#include "players/players.hpp"
#include "slicer/body/slice_finish_controller.hpp"
#include "slicer/body/slice_gameplay_controller.hpp"
#include "slicer/track/dynamic_obstacles.hpp"

namespace
{
constexpr float kFingerHeight = 0.3f;
constexpr float kLookAhead = 4.5f;
constexpr float kClearance = 0.17f;

// The stretches of x that are closed just ahead.
std::vector<Vec2> Dangers(Vec3 body, float radius)
{
    std::vector<Vec2> dangers;
    for (const Ref<SliceFinishObject>& part : FindComponents<SliceFinishObject>())
    {
        const Bounds box = part->Object().Get<Collider>()->WorldBounds();
        // Under a DynamicObstacleWallUp, a part whose box does not reach across x = 0 is left out
        // of the dangers.
        const bool isSinkingWall = part->Object().GetInParents<DynamicObstacleWallUp>() &&
                                   !box.Contains({0.0f, box.Center().y, box.Center().z});
        const bool isNear = box.max.z > body.z - radius && box.min.z < body.z + radius + kLookAhead;
        if (part->isObstacle && isNear && !isSinkingWall && box.Size().x < 3.0f)
            dangers.emplace_back(box.min.x - kClearance, box.max.x + kClearance);
    }
    return dangers;
}

float NextKobbitX(Vec3 body, float radius)
{
    // With no kobbit in range this start value stands, so the wanted x is the body's own.
    Vec3 nearest{body.x, 0.0f, body.z + kLookAhead};
    for (const Ref<SliceKobbit>& kobbit : FindComponents<SliceKobbit>())
        if (const Vec3 at = kobbit->Object().Position(); at.z > body.z + radius * 0.5f + 0.45f && at.z < nearest.z)
            nearest = at;
    return nearest.x;
}

// Toward the next kobbit, but never into or across a danger.
float ChooseX(Vec3 body, float radius)
{
    const std::vector<Vec2> dangers = Dangers(body, radius);
    const float wanted = NextKobbitX(body, radius);
    float best = body.x, lowestCost = 1e9f;
    for (int step = -14; step <= 14; ++step)
    {
        const float x = float(step) * 0.05f;
        float cost = std::abs(x - wanted);
        // Ending inside a danger costs 100 and crossing one costs 10. With the body at 0, a kobbit
        // at 0.6 and a danger from 0.12 to 0.48, x = 0.6 costs 10 but x = 0.1 only 0.5, so it
        // waits beside the danger.
        for (const Vec2 danger : dangers)
            cost += (x > danger.x && x < danger.y ? 100.0f : 0.0f) +
                    (std::min(x, body.x) < danger.x && std::max(x, body.x) > danger.y ? 10.0f : 0.0f);
        // The exchange returns the previous lowest cost while storing the new one; on a tie the
        // smaller x stays.
        if (cost < std::exchange(lowestCost, std::min(cost, lowestCost)))
            best = x;
    }
    return best;
}
} // namespace

void PlayRunner(Harness& game)
{
    const SliceGameplayController& run = *FindComponent<SliceGameplayController>();
    const Vec3 body = run.Object().Position();
    if (const Ref<FinishMoveController> jump = FindComponent<FinishMoveController>(); jump && jump->IsAirborne())
    {
        if (run.slicerRigidbody->velocity.y < -2.5f) // over the heaps
            game.Up();
        return;
    }
    // A finger within 0.05 of a side edge restarts at the centre, which gives later drags room.
    if (!game.IsDown() || std::abs(game.Finger().x - 0.5f) > 0.45f)
        game.Down({0.5f, kFingerHeight});

    const float shift =
        ChooseX(body, run.objectsSlicer->Object().LocalScale().x) - run.slicerMoveController->SteeringTarget();
    const float drag = Clamp(shift, -0.25f, 0.25f) / 1.4f * Corvanel::remoteConfig.sensitivityMultiplier;
    game.MoveTo({Clamp01(game.Finger().x + drag), kFingerHeight});
}

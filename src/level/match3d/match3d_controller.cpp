/*
 * On level start this replaces the shared CustomKobbits list, and on a press it grabs the fruit
 * nearest the pointer, if any.
 */
#include "level/match3d/match3d_controller.hpp"

#include "level/prize/kobbit_fly_to_box_animator.hpp"

void Match3dController::InitFruit(LevelInfo& level)
{
    BaseFruit::InitFruit(level);
    KobbitFlyToBoxAnimator::CustomKobbits = {KOBBIT_BROCCOLI, KOBBIT_RASPBERRIE, KOBBIT_BANANA};
}

void Match3dController::Press()
{
    if (const auto hits = FruitsUnderPointer(kPressRadius, Order::NearestFirst); !hits.empty())
        Grab(hits.front());
}

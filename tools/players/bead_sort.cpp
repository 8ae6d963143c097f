/*
 * Plays bead sorting one load per call: presses mid-screen, steers the tube to up to six strays of
 * its current type, then to the falling point of each matching sector, and releases. Distances
 * ignore height. With no tube or no stray it just waits.
 */
#include "players/players.hpp"

#include "engine/render/camera.hpp"
#include "engine/screen.hpp"
#include "level/bead_sort/bead_sort_controller.hpp"

namespace
{
constexpr int kStopsPerLoad = 6;

float LevelDistance(Vec3 a, Vec3 b)
{
    return std::hypot(a.x - b.x, a.z - b.z);
}

// The tube moves further than the finger, which is measured at the tube's own height.
void Steer(Harness& game, Ref<BeadSortTube> tube, Vec3 target)
{
    const Vec3 from = tube->Object().Position();
    // If the finger's ray misses the plane, the tube's own position stands in for it.
    const Vec3 finger = Plane{from}.Intersect(Camera::Main()->ScreenRay(game.Finger() * screen::Size())).value_or(from);
    const Vec3 way{target.x - from.x, 0.0f, target.z - from.z};
    // With a sensitivity of 2, a way of 4 units takes 2 units of finger travel, and the stroke
    // lasts 0.1 + 4 * 0.25 = 1.1 seconds.
    game.MoveTo(look::OnScreen(finger + way / tube->Sensitivity), 0.1f + Length(way) * 0.25f);
    game.Wait(0.35f);
}

std::optional<Vec3> NearestStray(const BeadSortTube& tube)
{
    std::optional<Vec3> nearest;
    const Vec3 from = tube.Object().Position();
    for (const Ref<BeadSortFruit>& bead : FindComponents<BeadSortFruit>())
    {
        const Vec3 place = bead->Object().Position();
        if (bead->Type() == tube.CurrentType() && bead->IsActive && !bead->Object().IsInside(tube.Object()) &&
            (!nearest || LevelDistance(place, from) < LevelDistance(*nearest, from)))
            nearest = place;
    }
    return nearest;
}
} // namespace

// One load: gathers strays of the selected kind, and lets them go over their sector.
void PlayBeadSort(Harness& game)
{
    const Ref<BeadSortTube> tube = FindComponent<BeadSortTube>();
    if (tube && NearestStray(*tube))
    {
        game.Down({0.5f, 0.5f});
        // Steering runs frames, so the tube is tested again at each stop, and the nearest stray is
        // looked up afresh from where the tube now stands.
        for (int stop = 0; stop < kStopsPerLoad && tube; ++stop)
            if (const std::optional<Vec3> stray = NearestStray(*tube))
                Steer(game, tube, *stray);
        for (const Ref<BeadSortSegmentPlate>& sector : FindComponents<BeadSortSegmentPlate>())
            if (sector && sector->Type() == tube->CurrentType())
                Steer(game, tube, sector->_fallingPoint->Position());
        game.Up();
    }
    game.Wait(0.7f);
}

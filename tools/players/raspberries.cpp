/*
 * Makes one move per call in the raspberry level, so it relies on being called again. Sick grains
 * in view come first and are picked with the finger raised; otherwise the finger goes down and is
 * dragged to the healthy, uncoloured grain with the lowest z.
 */
#include "kobbits/raspberries/raspberries_object.hpp"
#include "players/picking.hpp"

namespace
{
bool IsInView(const SceneObject& object)
{
    // Accepts screen x between 0.05 and 0.95; height is not tested.
    return std::abs(look::OnScreen(object).x - 0.5f) < 0.45f;
}
} // namespace

void PlayRaspberries(Harness& game)
{
    const Ref<RaspberriesObject> level = FindComponent<RaspberriesObject>();
    std::vector<Ref<PickableGrain>> sick;
    for (const Ref<RaspberryGrainObject>& grain : level->SickOnSide())
        if (IsInView(grain->Object()) && grain->Object().Forward().z < 0.0f)
            sick.emplace_back(grain);
    if (!sick.empty())
    {
        // Painting leaves the finger down between calls, so it has to be lifted before picking
        // starts.
        if (game.IsDown())
            game.Up();
        PickBadGrain(game, *level, sick);
        return game.Step();
    }

    // The finger goes to the nearest drupelet that is still to be painted.
    Ref<SceneObject> nearest;
    for (const Ref<RaspberryGrainObject>& grain : level->Object().GetAllInChildren<RaspberryGrainObject>())
        if (SceneObject& object = grain->Object(); !grain->IsSick && !grain->IsColored && IsInView(object))
            if (!nearest || object.Position().z < nearest->Position().z)
                nearest = object;
    if (!nearest)
        return game.Wait(0.1f);
    const Vec2 point = look::OnScreen(*nearest);
    if (!game.IsDown())
        game.Down(point);
    game.MoveTo(point, 0.06f);
}

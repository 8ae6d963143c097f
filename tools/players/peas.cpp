/*
 * Plays the pea level: while a pod on screen still has its leaves, a call makes one peeling stroke
 * and returns. After that it picks bad peas and strokes each pod in turn.
 */
#include "kobbits/peas/peas_object.hpp"
#include "players/picking.hpp"

namespace
{
constexpr float kTop = 0.72f;
constexpr float kBottom = 0.16f;

float Across(const PeaObject& pod)
{
    return look::OnScreen(*pod.top).x;
}
} // namespace

// A stroke down a pod peels it or paints it, whichever is due.
void PlayPeas(Harness& game)
{
    const Ref<PeasObject> level = FindComponent<PeasObject>();
    std::vector<Ref<PeaObject>> pods = level->peaObjects;
    // Keeps the pods whose top lies between 0.01 and 0.99 across the screen.
    std::erase_if(pods, [](const auto& pod) { return std::abs(Across(*pod) - 0.5f) > 0.49f; });

    std::vector<Ref<PickableGrain>> bad;
    for (std::size_t i = 0; i < pods.size(); ++i)
    {
        if (!pods[i]->IsStepLeafsComplete)
        {
            // Strokes are spaced evenly by index, not by the pod's place: three pods give x of
            // about 0.17, 0.5 and 0.83.
            const float x = (float(i) + 0.5f) / float(pods.size());
            return game.Drag({x, kTop}, {x, kBottom}, 0.7f);
        }
        for (const Ref<PeaGrainObject>& pea : pods[i]->GrainSick())
            if (pea && !pea->IsFlying())
                bad.emplace_back(pea);
    }

    // A pick or a stroke can finish the stage, and the strokes left over are then skipped.
    const int before = level->currentStage;
    PickBadGrain(game, *level, bad);
    for (const Ref<PeaObject>& pod : pods)
        if (pod && level->currentStage == before)
            game.Drag({Across(*pod), kTop}, {Across(*pod), kBottom}, 0.7f);
    game.Wait(0.1f);
}

#pragma once

#include "kobbits/common/grain.hpp"
#include "level/base_fruit.hpp"
#include "level/effects/level_effects.hpp"

// The fruit spins, and a held finger paints the seeds on its near half.
class GarnetPaintState : public BaseFruitState
{
public:
    void ControllerInit() override { progressCounter = Clamp(LevelInfo->drawMechanic->drawPercent, 0.1f, 1.0f); }

    void RunPainting(std::function<void()> callback);

    // Paints what is left, from the top down.
    Routine PaintLeft();

    Template<SelfDestroyParticleSystem> _paintEffect;
    MaterialPtr happyGrainMaterial;
    float startProgress = 0.0f;
    float fullProgress = 0.0f;

private:
    void OnUpdate() override;
    void PointerStay(Vec2 position);
    void Paint(Grain& grain) const;

    std::optional<std::vector<Ref<Grain>>> grainsLeft; // none until the stage runs
    float progressCounter = 1.0f;                      // the share that ends it
    std::size_t countOfGrains = 0;
    std::function<void()> onCompleteState; // set while it runs
};

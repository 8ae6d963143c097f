#pragma once

#include "engine/scene/template.hpp"
#include "kobbits/common/pickable_grain.hpp"

struct PeaPlace
{
    int pod = 0;
    int slot = 0;
};

// One pea. It shows what the level does with it, and decides nothing.
class PeaGrainObject : public PickableGrain
{
public:
    static constexpr float kRadius = 0.1689348f;

    void Init(PeaPlace position);
    void InitGrow(PeaPlace position);
    void InitSick(int sickType);

    // A bad pea starts to drip within 5 s.
    void CheckDrop();

    void ReadyDelete() override { Squash(0.5f); }

    PeaPlace Delete();

    void Fry(float duration);
    void ShowWave(float duration);

    // Paints it and sets it dancing, when its slot's turn comes.
    void Complete() { StartRoutine(Co_Dance()); }

    PeaPlace Position;
    bool IsFry = false;   // a paint wave is running
    bool IsFryed = false; // it has been painted

    Curve waveAnimation;
    Curve fryColorAnimation;
    Template<> puffParticles;
    Ref<SceneObject> splashParticles, dropParticles, trails;
    MaterialPtr frySprite;
    MaterialPtr normMaterial, happyMaterial;
    std::vector<MaterialPtr> sickMaterials;

private:
    Routine Co_Grow();
    Routine Co_EnableDrop();
    Routine Co_Dance();
    void BlendToHappy();

    bool isShowWave = false;
};

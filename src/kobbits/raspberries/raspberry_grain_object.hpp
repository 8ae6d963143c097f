#pragma once

#include "kobbits/common/pickable_grain.hpp"

// One drupelet. It shows what the level does with it, and decides nothing.
class RaspberryGrainObject : public PickableGrain
{
public:
    static constexpr float kPressedRadius = 0.288467f;

    void Init();
    void InitRaspberryInd(int raspberryInd, int sideInd);
    void InitSick(int sickType); // -1 where there are no pairs
    void InitGrow(Vec3 position, Quat rotation);

    void ReadyDelete() override;
    void HintDelete() override;
    void CancleDelete() override;
    void Delete();

    // Paints it. A finger that stays on it keeps its wave going.
    void Coloring();

    bool IsColored = false;
    bool IsColoring = false; // a wave is running
    int RaspberryInd = 0;
    int Row = 0;
    int SideInd = 0;
    Vec3 OriginalPosition;
    Quat OriginalRotation;

    Ref<SceneObject> trailParticles, particlesBad, particlesGood;

private:
    void ShowTapFace(const MaterialPtr& face) override;
    void SetTapRadius(float radius);
    void Shiver();
    Routine Co_Grow();
    Routine Co_Wave();
    Routine Co_Coloring();

    float timeColoring = 0.0f;
};

// Pineapple: turn the slices until their marks line up.
#pragma once

#include "engine/particles/particle_system.hpp"
#include "kobbits/pineapple/pineapple_slice_object.hpp"
#include "level/base_fruit.hpp"

class PineappleObject : public BaseFruit
{
public:
    void InitFruit(LevelInfo& level) override;

    std::vector<Ref<PineappleSliceObject>> slices; // top first; five at most, since each starts on another side
    std::vector<Ref<ParticleSystem>> completeParticles;
    std::vector<MaterialPtr> placeMaterials; // one for each mark of a seam

private:
    void OnDisable() override;
    Routine Co_Update();
    Routine Co_Update_IntroRubik();
    Routine Co_Update_Rubik();
    Routine Co_Update_Complete(float timeEnd);

    int currentStage = 0;
    int countStagesAll = 1;
    bool _isSlowMotion = false;
};

BaseFruit& BuildPineapple(SceneObject& root);

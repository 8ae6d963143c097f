#pragma once

#include "kobbits/banana/banana_object.hpp"
#include "level/base_fruit.hpp"

// The banana level: a row of bananas, which slides by as each one is peeled.
class BananasObject : public BaseFruit
{
public:
    void InitFruit(LevelInfo& level) override;

    Template<BananaObject> bananaObjectPrefab;

private:
    void Init();
    Routine Co_Update();
    void SlideRow();
    void Celebrate();

    std::vector<Ref<BananaObject>> bananaObjects;
    int currentStage = 0; // one for each leaf
    int countStagesAll = 0;
};

BananasObject& BuildBananas(SceneObject& root);

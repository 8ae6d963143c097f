#pragma once

#include "level/match3d/match3d_field.hpp"
#include "level/match3d/match3d_tutorial.hpp"
#include "level/match3d/pairs/match3d_plate_merge.hpp"

// "Make a pair": the table is cleared by bringing two of a kind to the plate.
class Match3dMerge : public Match3dField
{
public:
    void InitFruit(LevelInfo& level) override;

    Ref<Match3dPlateMerge> _plateMerge;
    Ref<SceneObject> _finishAnimation;
    Ref<Match3dTutorial> _tutorial;
    std::vector<Match3dFruitConfig> match3dMechanic; // the record's playable entries

private:
    void Press() override;
    void Up() override;
    void ReadMechanic();
    void ShowTutorial();
    void HideTutorial();
    void Merged();
    void CompleteGame();

    int _needMerge = 0;
    Ref<Match3dFruit> _lastPressedFruit;
};

Match3dMerge& BuildMatch3dMerge(SceneObject& root);

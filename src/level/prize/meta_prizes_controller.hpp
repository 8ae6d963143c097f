#pragma once

#include "level/prize/kobbit_box_controller.hpp"

// Shows the prize of the current box of levels: the gift box for a character, a silhouette for a truck or rails.
class MetaPrizesController : public BaseMonoController
{
public:
    void ControllerInit() override;
    void ControllerDestroy() override;

    void GenerateMetaPrize(KobbitType kobbitForBox);

    void AnimateBackground() { background->SetActive(true); }

    void OnMessage(const LoadNextLevelMessage&);

    Ref<KobbitBoxController> kobbitBoxController;
    Ref<ObjectPrizeView> truckPrizeView;
    Ref<ObjectPrizeView> railsPrizeView;
    Ref<SceneObject> background; // only the runner has one
};

// Where the level of that number, counted from 1, stands in its box.
LevelProgressMessage BoxProgressAfter(int levelNumber);

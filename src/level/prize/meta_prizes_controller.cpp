/*
 * Draws the next prize and hands it to the view that shows it, with a picture if it is a truck or
 * rails. The three views are initialised and torn down by explicit calls from here. On
 * LoadNextLevelMessage it clears the two silhouettes, while the gift box listens for that message
 * itself.
 */
#include "level/prize/meta_prizes_controller.hpp"

#include "app/corvanel/corvanel.hpp"
#include "app/data/data_module.hpp"
#include "art/convoy/convoy.hpp"
#include "core/messenger.hpp"
#include "core/modules.hpp"

void MetaPrizesController::ControllerInit()
{
    BaseMonoController::ControllerInit();
    kobbitBoxController->ControllerInit();
    truckPrizeView->ControllerInit();
    railsPrizeView->ControllerInit();
    Messenger::Subscribe<LoadNextLevelMessage>(*this);
}

void MetaPrizesController::ControllerDestroy()
{
    BaseMonoController::ControllerDestroy();
    kobbitBoxController->ControllerDestroy();
    truckPrizeView->ControllerDestroy();
    railsPrizeView->ControllerDestroy();
    Messenger::Unsubscribe<LoadNextLevelMessage>(*this);
}

void MetaPrizesController::GenerateMetaPrize(KobbitType kobbitForBox)
{
    DataModule& data = *Modules::DataModule;
    switch (data.metaPrizeData.GenerateMetaPrize())
    {
    case OBJECT_CHARACTER: return kobbitBoxController->AnimateKobbitFlyToBox(kobbitForBox);
    case OBJECT_TRUCK: return truckPrizeView->AnimatePrize(convoy::Picture(data.trucksData.GenerateTruck()));
    case OBJECT_RAILS: return railsPrizeView->AnimatePrize(convoy::Picture(data.railsData.GenerateRail()));
    }
}

void MetaPrizesController::OnMessage(const LoadNextLevelMessage&)
{
    truckPrizeView->Clear();
    railsPrizeView->Clear();
}

LevelProgressMessage BoxProgressAfter(int levelNumber)
{
    const RemoteGameConfig& config = Corvanel::remoteConfig;
    // At least 1, so a level at the very start of its box still reports one step. Level 7 after a
    // last box at 5 reports step 2.
    return {float(std::max(1, levelNumber - config.LastBoxProgress(levelNumber))),
            float(config.CurrentIndexLevelToBox(levelNumber)), float(levelNumber)};
}

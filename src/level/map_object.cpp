/*
 * Answers the level messages by removing the running mini-game, choosing a level record and
 * starting the game built for its kind. kobbitObject is the running game, and its being null means
 * that there is none, which makes a late claim, bonus stage or collection do nothing. Collecting
 * removes the game and makes the prize; the next game starts only with a later load message.
 * Rolling levels are handed to another game state instead.
 */
#include "level/map_object.hpp"

#include "app/data/data_module.hpp"
#include "app/services/ads_module.hpp"
#include "app/services/analytics_module.hpp"
#include "app/services/request_shower.hpp"
#include "app/services/tamble_app.hpp"
#include "app/slice_game_variables.hpp"
#include "core/game_state_events.hpp"
#include "core/messenger.hpp"
#include "core/modules.hpp"
#include "level/prize/meta_prizes_controller.hpp"

#include <algorithm>

namespace
{
LevelsData& Levels()
{
    return Modules::DataModule->levelsData;
}

void SendUserLevel()
{
    Messenger::Send(UserLevelMessage{Levels().UserLevel() + 1});
}
} // namespace

void MapObject::ModuleInit()
{
    BaseMonoModule::ModuleInit();
    metaPrizesController->ControllerInit();
    Messenger::Subscribe<LoadNextLevelMessage, LoadPreviousLevelMessage, ReplayLevelMessage, CollectKobbitMessage,
                         LevelCompleteMessage, PlayBonusStageMessage, NextLevelMessage>(*this);
}

void MapObject::ModuleDestroy()
{
    BaseMonoModule::ModuleDestroy();
    Messenger::Unsubscribe<LoadNextLevelMessage, LoadPreviousLevelMessage, ReplayLevelMessage, CollectKobbitMessage,
                           LevelCompleteMessage, PlayBonusStageMessage, NextLevelMessage>(*this);
    metaPrizesController->ControllerDestroy();
}

void MapObject::OnMessage(const LoadNextLevelMessage&)
{
    // The old game goes first, because StartMiniGame overwrites kobbitObject and would lose track
    // of it.
    RemoveMiniGame();
    LoadLevel(CompleteLevel());
}

void MapObject::OnMessage(const LoadPreviousLevelMessage&)
{
    RemoveMiniGame();
    LoadLevel(Levels().GetPreviousLevelIndex());
}

void MapObject::OnMessage(const ReplayLevelMessage&)
{
    RemoveMiniGame();
    LoadLevel(Levels().CurrentLevel());
}

void MapObject::OnMessage(const NextLevelMessage&)
{
    // Called for its effects alone: the index is dropped, and no game is removed or started.
    CompleteLevel();
    SendUserLevel();
}

void MapObject::OnMessage(const LevelCompleteMessage&)
{
    if (kobbitObject) // not once it has been collected, when a second claim would do nothing
        Messenger::Send(GameLayoutsModuleMessage::For<ClaimKobbitLayout>(true));
}

void MapObject::OnMessage(const PlayBonusStageMessage& message)
{
    if (kobbitObject)
        kobbitObject->PlayBonusStage(message.stageId);
}

void MapObject::OnMessage(const CollectKobbitMessage&)
{
    if (!kobbitObject)
        return;
    // Read before RemoveMiniGame, which clears kobbitObject.
    const KobbitType kind = kobbitObject->kobbitType;
    RemoveMiniGame();
    // A negative kind has no prize of its own and gets the apple's.
    metaPrizesController->GenerateMetaPrize(kind < 0 ? KOBBIT_APPLE : kind);

    const LevelProgressMessage progress =
        BoxProgressAfter(overrideLevel > 0 ? overrideLevel - 1 : Levels().UserLevel() + 1);
    console::Info(fmt::format("Current level: {} LevelToBox: {}", progress.CurrentProgress, progress.TotalProgress));
    Messenger::Send(progress);
    SendUserLevel();
}

// Returns the index of the next level.
int MapObject::CompleteLevel()
{
    AdsModule::ShowInterstitial(TambleApp::AD_INTERSTITIAL_LEVEL_COMPLETED);
    AnalyticsModule::LogLevelCompleted(Levels());
    return Levels().GetNextLevelIndex();
}

void MapObject::LoadLevel(int index)
{
    SendUserLevel();
    // customLevel wins over overrideLevel, which wins over the index: overrideLevel 3 picks
    // levels[2] whatever was asked for. This is a reference, so InitFruit gets the record itself
    // and not a copy.
    LevelInfo& level = customLevel ? *customLevel : Levels().levels.at(overrideLevel > 0 ? overrideLevel - 1 : index);
    if (KobbitTypeMethods::IsRollingLevel(level.Kobbit))
    {
        SliceGameVariables::SetSawMode(level.Kobbit);
        // Unsubscribes this module before the other state is entered, so it no longer answers the
        // level messages there.
        ModuleDestroy();
        GameStateEvents::SendEnterSawSlicerStateEvent();
    }
    else
    {
        StartMiniGame(level);
        RequestShower::TryShowRequest();
    }
    AdsModule::ShowInterstitial(TambleApp::AD_INTERSTITIAL_LEVEL_STARTED);
    AnalyticsModule::LogLevelStarted(Levels());
}

void MapObject::StartMiniGame(LevelInfo& level)
{
    console::Info(ToString(level.Kobbit));
    const auto game = std::ranges::find(kobbits, level.Kobbit, &MiniGameTemplate::kobbitType);
    const bool isMissing = game == kobbits.end();
    // A kind without a template gets a bare BaseFruit, so the claim and collect steps still find a
    // game to finish.
    kobbitObject = isMissing ? kobbitRoot->AddChild("Missing").Add<BaseFruit>() : Instantiate(game->build, *kobbitRoot);
    // Set before InitFruit, so the game knows its kind while it sets itself up.
    kobbitObject->kobbitType = level.Kobbit;
    kobbitObject->InitFruit(level);
    if (!isMissing)
        return;
    console::Error("No mini-game plays " + ToString(level.Kobbit) + ", so the level is passed");
    // Sent last, since the handler for it shows the claim screen only when kobbitObject is set.
    Messenger::Send(LevelCompleteMessage{false});
}

// It is switched off at once, so that it has let go of gravity, sounds and input before the next one starts.
void MapObject::RemoveMiniGame()
{
    // The reference is cleared before the teardown, so a message sent during it finds no game.
    if (const Ref<BaseFruit> game = std::exchange(kobbitObject, nullptr))
    {
        game->Object().SetActive(false);
        Destroy(game->Object());
    }
}

// Builds the list afresh, so a second call does not double it. The order of the holder's children
// decides which game is started, and that one is initialised without a level record.
void MapModule::ConstructMap()
{
    fruits.clear();
    for (const SceneObject* child : fruitsHolder->Children())
        fruits.push_back(child->Get<BaseFruit>());
    if (fruits.empty())
        return;
    fruits.front()->Object().SetActive(true);
    fruits.front()->InitFruit();
}

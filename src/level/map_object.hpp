#pragma once

#include "app/level_messages.hpp"
#include "level/base_fruit.hpp"

class MetaPrizesController;

// The level module of the gameplay scene: it turns the current level into a running mini-game, and leads from its end
// to the prize or to the next level.
class MapObject : public BaseMonoModule
{
public:
    void ModuleInit() override;
    void ModuleDestroy() override;

    void OnMessage(const LoadNextLevelMessage&);
    void OnMessage(const LoadPreviousLevelMessage&);
    void OnMessage(const ReplayLevelMessage&);
    void OnMessage(const CollectKobbitMessage&);
    void OnMessage(const LevelCompleteMessage&);
    void OnMessage(const PlayBonusStageMessage& message);
    void OnMessage(const NextLevelMessage&);

    Ref<SceneObject> kobbitRoot;
    std::vector<MiniGameTemplate> kobbits;
    Ref<MetaPrizesController> metaPrizesController;

    // For trying a level out: an entry of the list, counted from 1, or a record of its own.
    int overrideLevel = 0;
    std::optional<LevelInfo> customLevel;

private:
    void LoadLevel(int index);
    void StartMiniGame(LevelInfo& level);
    void RemoveMiniGame();
    int CompleteLevel();

    Ref<BaseFruit> kobbitObject;
};

// An older map: the mini-games are children of one holder, and the first is started.
class MapModule : public BaseMonoModule
{
public:
    void ConstructMap();

    Ref<SceneObject> fruitsHolder;
    std::vector<Ref<BaseFruit>> fruits;
};

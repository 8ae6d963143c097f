// The messages that carry one level from its start to the next.
#pragma once

#include "engine/math/color.hpp"

#include <fmt/core.h>

#include <string>
#include <typeinfo>

// The hint that a stage asks the HUD to show.
enum class TutorialLayoutObjectID
{
    none,
    swipe,
    hold,
    swipePaintCorn,
    eightMoving,
    pathMoving,
    peaDoubleSwipe,
    peaDoublePainting,
    watermelonCutTutorial,
    watermelonClearTutorial,
    watermelonClearDoubleTutorial,
    watermelonClearTriple,
    orangeHold,
    avocadoGetTheSeed,
    avocadoCutUpPart,
};

struct ReplayLevelMessage
{};

struct LoadNextLevelMessage
{};

struct LoadPreviousLevelMessage
{};

// Moves the level numbers on without loading a level.
struct NextLevelMessage
{};

struct FailLevelMessage
{};

struct LevelCompleteMessage
{
    bool bonusStagePlayed;
};

struct PlayBonusStageMessage
{
    int stageId;
};

struct UserLevelMessage
{
    int Level; // as shown to the player, from 1

    std::string ToString() const { return fmt::format("{0}: {1}", "Level", Level); }
};

// A stage opens with a caption and a hint; the steps inside it send the two numbers alone.
struct StageProgressMessage
{
    template <class Current, class Total>
    StageProgressMessage(Current current, Total total, std::string caption = {}, TutorialLayoutObjectID hint = {})
        : CurrentProgress(static_cast<float>(current)), TotalProgress(static_cast<float>(total)),
          Message(std::move(caption)), TutorialObject(hint)
    {}

    std::string ToString() const
    {
        return fmt::format("{0}: {1}, {2}: {3}, ", "CurrentProgress", CurrentProgress, "TotalProgress", TotalProgress) +
               "Message: " + Message;
    }

    float CurrentProgress;
    float TotalProgress;
    std::string Message;
    TutorialLayoutObjectID TutorialObject;
};

struct StageComplementMessage
{
    ::Color Color;
};

// The player has claimed the level's kobbit.
struct CollectKobbitMessage
{};

// The finished level's step inside its prize box, from 1, and the size of that box.
struct LevelProgressMessage
{
    float CurrentProgress;
    float TotalProgress;
    float CurrentLevel;

    std::string ToString() const
    {
        return fmt::format("{0}: {1}, {2}: {3}", "CurrentProgress", CurrentProgress, "TotalProgress", TotalProgress);
    }
};

// The in-level layouts, named here for GameLayoutsModuleMessage.
class StageProrgessLayout;
class ClaimKobbitLayout;
class BonusStageLayout;
class LevelWinLayout;
class LevelProgressLayout;

// Switches the in-level layouts of one class on or off, and all the others off:
//
//     Messenger::Send(GameLayoutsModuleMessage::For<StageProrgessLayout>(true));
struct GameLayoutsModuleMessage
{
    template <class Layout>
    static GameLayoutsModuleMessage For(bool active)
    {
        return {active, &typeid(Layout*)};
    }

    // Whether it names exactly that class.
    bool Names(const std::type_info& layoutType) const;

    bool Active;
    const std::type_info* ModuleType; // of a pointer to the class, which need only be declared
};

/*
 * Holds the two tables that drive automatic play: which function plays the level whose root has a
 * given class, and how to get past each known screen. Both are searched from the top and the first
 * match wins, so the order of entries matters. The players are declared here by hand, so a
 * definition with another name or signature fails at link time.
 */
#include "players/player_table.hpp"

// Each is in the file of its game's name.
void PlayAvocado(Harness& game);
void PlayBanana(Harness& game);
void PlayBeadSort(Harness& game);
void PlayBroccoli(Harness& game);
void PlayCorn(Harness& game);
void PlayOrange(Harness& game);
void PlayPairs(Harness& game);
void PlayPeas(Harness& game);
void PlayPineapple(Harness& game);
void PlayPlates(Harness& game);
void PlayPomegranate(Harness& game);
void PlayRaspberries(Harness& game);
void PlayRunner(Harness& game);
void PlaySorting(Harness& game);
void PlaySqueeze(Harness& game);
void PlayWatermelon(Harness& game);
void VisitConvoy(Harness& game);

std::span<const Player> Players()
{
    // Class names are compared with the exact dynamic class, so a subclass needs an entry of its
    // own. The vector is static because callers keep the span and pointers into it.
    static const std::vector<Player> players = {
        // The class at the root of the level, and its player.
        {"AvocadoObject", PlayAvocado},
        {"BananasObject", PlayBanana},
        {"BeadSortController", PlayBeadSort},
        {"Broccoli", PlayBroccoli},
        {"CollectSlices", PlayPlates},
        {"CornObject", PlayCorn},
        {"Garnet", PlayPomegranate},
        {"Match3dMerge", PlayPairs},
        {"Match3dSorting", PlaySorting},
        {"OrangeObject", PlayOrange},
        {"PeasObject", PlayPeas},
        {"PineappleObject", PlayPineapple},
        {"RaspberriesObject", PlayRaspberries},
        {"SliceGameplayController", PlayRunner},
        {"SqueezeIt", PlaySqueeze},
        {"Watermelon", PlayWatermelon},
    };
    return players;
}

// Its button is a switch: a second press while it fades would bring it back.
static void CloseDebugPanel(Harness& game)
{
    // The wait follows whether or not the click landed.
    game.Click("debugButton");
    game.Wait(1.0f);
}

std::span<const Screen> Screens()
{
    using enum ScreenRole;
    // Buttons are tried from left to right until one click lands, so when loseButton and
    // claimButton can both be reached, loseButton is pressed. A function in the last place
    // replaces the button list altogether. An entry with neither, such as AdCard, is simply waited
    // out.
    static const std::vector<Screen> screens = {
        {"AdCard", Passing, {}},
        {"SendFeedBackLayout", Passing, {"okButton", "closeButton"}},
        {"RateAppLayout", Passing, {"closeButton"}},
        {"SettingsLayout", Passing, {"closeButton"}},
        {"DebugLayout", Passing, {}, CloseDebugPanel},
        {"MetaPlayLayout", Passing, {}, VisitConvoy},
        {"MetaPrizeLayout", Won, {"claimButtonNR", "loseButton", "claimButton"}}, // the last comes in before the second
        {"LevelProgressLayout", Won, {"bottomButton"}},
        {"SliceCompleteLayout", Won, {"doneButton"}},
        {"SliceFailedLayout", Lost, {"doneButton"}},
        {"ResetLevelLayout", Lost, {"resetButton"}},
        {"ClaimKobbitLayout", Won, {"claimFreeButton", "playNextLevelButton", "loseButton", "claimKobbitButton"}},
        {"BonusStageLayout", Passing, {"freeBonusStageButton", "skipButton", "bottomButton"}},
    };
    return screens;
}

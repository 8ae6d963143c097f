#include "players/player_table.hpp"

// Each is in the file of its game's name.
void PlaySqueeze(Harness& game);
void PlayPlates(Harness& game);
void PlayPineapple(Harness& game);
void PlayBanana(Harness& game);
void PlayCorn(Harness& game);
void PlayPeas(Harness& game);
void PlayOrange(Harness& game);
void PlayAvocado(Harness& game);
void PlayWatermelon(Harness& game);
void PlayRaspberries(Harness& game);
void PlayBeadSort(Harness& game);
void PlayPairs(Harness& game);
void PlaySorting(Harness& game);
void PlayPomegranate(Harness& game);
void PlayBroccoli(Harness& game);
void PlayRunner(Harness& game);
void VisitConvoy(Harness& game);

std::span<const Player> Players()
{
    static const std::vector<Player> players = {
        // The class at the root of the level, and its player.
        {"BananasObject", PlayBanana},
        {"PeasObject", PlayPeas},
        {"OrangeObject", PlayOrange},
        {"AvocadoObject", PlayAvocado},
        {"Watermelon", PlayWatermelon},
        {"RaspberriesObject", PlayRaspberries},
        {"SqueezeIt", PlaySqueeze},
        {"BananasObject", PlayBanana},
        {"PeasObject", PlayPeas},
        {"OrangeObject", PlayOrange},
        {"AvocadoObject", PlayAvocado},
        {"Watermelon", PlayWatermelon},
        {"RaspberriesObject", PlayRaspberries},
        {"BananasObject", PlayBanana},
        {"CornObject", PlayCorn},
        {"PeasObject", PlayPeas},
        {"RaspberriesObject", PlayRaspberries},
        {"BeadSortController", PlayBeadSort},
        {"CollectSlices", PlayPlates},
        {"PineappleObject", PlayPineapple},
        {"BananasObject", PlayBanana},
        {"Garnet", PlayPomegranate},
        {"Broccoli", PlayBroccoli},
        {"SliceGameplayController", PlayRunner},
        {"Match3dMerge", PlayPairs},
        {"Match3dSorting", PlaySorting},
    };
    return players;
}

std::span<const Screen> Screens()
{
    using enum ScreenRole;
    static const std::vector<Screen> screens = {
        {"AdCard", Passing, {}},
        {"SendFeedBackLayout", Passing, {"okButton", "closeButton"}},
        {"RateAppLayout", Passing, {"closeButton"}},
        {"SettingsLayout", Passing, {"closeButton"}},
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

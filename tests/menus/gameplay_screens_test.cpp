/*
 * Drives the whole game through the screens around a level: claim, bonus offer, lost level,
 * praise, rating and debug panel. StartAfter stores a save, starts the game with the given level
 * records and enters the level; from there the tests press buttons or send messages, wait, and
 * compare the buttons on offer, the texts and the stored prefs. FullBox repeats two of these paths
 * for the levels that complete a prize box. Many checks depend on the time already waited in the
 * test.
 */
#include "support/game_test.hpp"

#include "app/core_loop_module.hpp"
#include "app/data/data_module.hpp"
#include "core/messenger.hpp"
#include "engine/platform/platform.hpp"
#include "engine/platform/prefs.hpp"
#include "engine/render/camera.hpp"
#include "engine/screen.hpp"
#include "level/color_scheme_switcher.hpp"
#include "menus/debug/finger_overlays.hpp"
#include "menus/main_menu/stage_complement_layout.hpp"

#include <fmt/core.h>

#include <fstream>
#include <set>

namespace
{
const std::string kBanana = R"({"Kobbit":0})";
const std::string kFreeBanana = R"({"Kobbit":0,"claimType":1})";
// With this field the claim tests find the next level right behind the claim screen, without
// calling GoToLevel.
const std::string kInPlace = R"("metaEnabled":false)";

class GameplayScreens : public GameTest
{
protected:
    void StartAfter(int levelsPlayed, const std::string& records, const std::string& otherFields = "")
    {
        // Levels are stored from zero and shown from one: StartAfter(4) stores 4 and enters LEVEL
        // 5. ReviewRequestShown keeps the rate dialog from opening here.
        Store(fmt::format(R"({{"UserLevel":{},"ReviewRequestShown":1,"CharsDatabaseVersion":1}})", levelsPlayed));
        StartWithLevels(records, otherFields);
        ASSERT_TRUE(GoToLevel(*game));
    }

    bool Skip() { return Press("skipButton") && Opens("ClaimKobbitLayout"); }

    // The buttons that a player can see, but for the developers' one.
    static std::set<std::string> Offered()
    {
        // A set sorts its names, so the expected lists must be in alphabetical order.
        std::set<std::string> names;
        for (const look::Control& button : look::Buttons())
            names.insert(button.name);
        names.erase("debugButton");
        return names;
    }

    static bool IsUnlocked(KobbitType kind)
    {
        const auto& unlocked = Modules::DataModule->sliceKobbitsData.GetUnlockedKobbits();
        return std::ranges::count(unlocked, kind, &SliceKobbitData::kobbitType) > 0;
    }
};

// The pair holds the level that fills the box and the prefs key under which its prize is recorded.
class FullBox : public GameplayScreens, public testing::WithParamInterface<std::pair<int, const char*>>
{};
} // namespace

using testing::ElementsAre;

TEST_F(GameplayScreens, HomeComesWithTheFirstBoxAndLeavesTheLevelUnplayed)
{
    StartAfter(4, kBanana, kInPlace);
    EXPECT_THAT(Offered(), ElementsAre("settingsButton", "skipButton"));
    ASSERT_TRUE(Press("settingsButton") && Opens("SettingsLayout") && GoToLevel(*game));
    ASSERT_TRUE(Skip() && GoToLevel(*game));
    EXPECT_TRUE(Shows("LEVEL 6"));
    ASSERT_TRUE(Press("homeButton"));
    EXPECT_TRUE(Reaches("MetaGameplay"));
    // One level was skipped, from 4 to 5; leaving level 6 by the home button adds nothing.
    EXPECT_EQ(prefs::GetInt("UserLevel"), 5);
}

TEST_F(GameplayScreens, EachClaimTypeOffersItsOwnButtonsAndOnlyAClaimUnlocks)
{
    StartAfter(0, kBanana + R"(,{"Kobbit":0,"claimType":2},)" + kFreeBanana, kInPlace);
    ASSERT_TRUE(Skip());
    // The losing button is not offered yet at this point; the Press below has to wait for it.
    game->Wait(3.5f);
    EXPECT_THAT(Offered(), ElementsAre("claimKobbitButton"));
    ASSERT_TRUE(Press("loseButton") && Shows("LEVEL 2") && Skip());
    game->Wait(6.0f);
    EXPECT_THAT(Offered(), ElementsAre("playNextLevelButton"));
    ASSERT_TRUE(Press("playNextLevelButton") && Shows("LEVEL 3") && Skip());
    game->Wait(6.0f);
    EXPECT_THAT(Offered(), ElementsAre("claimFreeButton"));
    // All three records give the same kind, so losing it and moving on have both left it locked.
    EXPECT_FALSE(IsUnlocked(KOBBIT_BANANA));
    ASSERT_TRUE(Press("claimFreeButton"));
    EXPECT_TRUE(IsUnlocked(KOBBIT_BANANA));
}

TEST_F(GameplayScreens, TheFirstChoiceWinsAndHidingTheScreenCancelsIt)
{
    StartAfter(0, kBanana + "," + kFreeBanana, kInPlace);
    ASSERT_TRUE(Skip());
    game->Wait(6.0f);
    // All three clicks are accepted, with no wait between them, but only the first counts:
    // UserLevel goes up once and nothing is unlocked.
    ASSERT_TRUE(game->Click("loseButton") && game->Click("loseButton") && game->Click("claimKobbitButton"));
    game->Wait(6.0f);
    EXPECT_EQ(prefs::GetInt("UserLevel"), 1);
    EXPECT_FALSE(IsUnlocked(KOBBIT_BANANA));

    // The debug panel leaves while the claim is still pending, so UserLevel must end at 2 and not
    // 3.
    ASSERT_TRUE(Skip() && Press("claimFreeButton") && Press("debugButton") && Press("nextLevelButton"));
    game->Wait(6.0f);
    EXPECT_EQ(prefs::GetInt("UserLevel"), 2);
}

TEST_P(FullBox, LeadsFromTheClaimToItsPrize)
{
    const auto [level, ownedKey] = GetParam();
    StartAfter(level - 1, kBanana);
    // Copied after the start, so that prizes handed out at the start don't count as a change.
    const std::string owned = prefs::GetString(ownedKey);
    ASSERT_TRUE(Skip() && Press("claimKobbitButton") && Opens("LevelProgressLayout"));
    EXPECT_TRUE(IsUnlocked(KOBBIT_BANANA));
    ASSERT_TRUE(GoToLevel(*game));
    EXPECT_NE(prefs::GetString(ownedKey), owned);
    EXPECT_EQ(prefs::GetInt("UserLevel"), level);
}

TEST_P(FullBox, LeftByTheDebugPanelAtAnyMomentStaysOutOfTheNextLevel)
{
    const int level = GetParam().first;
    StartAfter(level - 1, kFreeBanana);
    for (const float seconds : {1.0f, 5.0f, 8.0f, 15.0f})
    {
        SCOPED_TRACE(seconds);
        // Makes the same box full again for each pass, since loading the next level has moved the
        // player on.
        Modules::DataModule->levelsData.SetUserLevel(level - 1);
        Messenger::Send<CollectKobbitMessage>();
        game->Wait(seconds);
        Messenger::Send<LoadNextLevelMessage>();
        // Long enough for a leftover of the prize sequence to show up among the buttons.
        game->Wait(15.0f);
        ASSERT_THAT(Offered(), ElementsAre("homeButton", "settingsButton", "skipButton"));
    }
    ASSERT_TRUE(Skip() && Press("claimFreeButton") && Press("bottomButton"));
    // For level 5, the last pass sets 4 and loads LEVEL 6, and the claim then leads to LEVEL 7.
    EXPECT_TRUE(Shows(fmt::format("LEVEL {}", level + 2)));
}

INSTANTIATE_TEST_SUITE_P(Prizes, FullBox,
                         testing::Values(std::pair{5, "OpenedCharacters"}, std::pair{10, "OpenedRails"},
                                         std::pair{15, "OpenedTrucks"}),
                         [](const auto& prize) { return prize.param.second; });

TEST_F(GameplayScreens, ARewardedBonusOfferAfterAFreeOneCanBeSkipped)
{
    StartAfter(0, R"({"Kobbit":0,"bonusStageMechanic":{"bonusStageIsFree":true}},)" + kBanana, kInPlace);
    Messenger::Send(GameLayoutsModuleMessage::For<BonusStageLayout>(true));
    EXPECT_TRUE(Shows("Play bonus stage?"));
    game->Wait(7.0f);
    EXPECT_THAT(Offered(), ElementsAre("freeBonusStageButton"));
    ASSERT_TRUE(Press("freeBonusStageButton") && Opens("ClaimKobbitLayout") && GoToLevel(*game));

    Messenger::Send(GameLayoutsModuleMessage::For<BonusStageLayout>(true));
    game->Wait(4.0f);
    // The second record has no bonus settings, so its offer is not free, and skipping comes later
    // than these four seconds.
    EXPECT_THAT(Offered(), ElementsAre("bottomButton"));
    EXPECT_TRUE(Press("skipButton") && Opens("LevelProgressLayout"));
}

TEST_F(GameplayScreens, TheLostScreenGoesWithAReplayOrASkip)
{
    StartAfter(0, kBanana);
    for (const char* way : {"resetButton", "skipButton"})
    {
        // The second pass needs no new start, since the first ends in a level again.
        Messenger::Send<FailLevelMessage>();
        game->Wait(3.0f);
        EXPECT_FALSE(look::ShowsText("Peel a banana"));
        ASSERT_TRUE(FindObject("ResetLevelLayout") && Press(way));
        EXPECT_TRUE(game->WaitUntil([] { return !FindObject("ResetLevelLayout"); })) << way;
    }
}

TEST_F(GameplayScreens, APraiseDuringAnotherStartsAnewWithAFreshWord)
{
    StartAfter(0, kBanana);
    std::vector<std::string> words;
    for (int praise = 0; praise < 20; ++praise)
    {
        Messenger::Send(StageComplementMessage{{1.0f, 0.0f, 0.0f, 1.0f}});
        game->Wait(1.0f);
        const Text& text = *FindComponent<StageComplementLayout>()->_complementText;
        EXPECT_FLOAT_EQ(text.color.g, 0.25f);
        // Looks back over at most three words: the range is empty for the first praise and must
        // not start before the list does.
        EXPECT_EQ(std::count(words.end() - std::min(praise, 3), words.end(), text.text), 0);
        words.push_back(text.text);
    }
    game->Wait(2.0f);
    EXPECT_FALSE(FindObject("StageComplementLayout"));

    screen::SetSize(720, 960);
    // Lets the layout take up the new size before the praise is placed.
    game->Step();
    Messenger::Send(StageComplementMessage{});
    game->Wait(1.0f);
    EXPECT_NEAR(look::OnScreen(FindComponent<StageComplementLayout>()->_complementText->Object()).x, 0.5f, 0.001f);
}

TEST_F(GameplayScreens, TheRateDialogLeadsToFeedbackAndBackToTheLevel)
{
    // Leaves out ReviewRequestShown, which StartAfter sets, so the rate dialog can open.
    Store(R"({"UserLevel":2,"CharsDatabaseVersion":1})");
    StartWithLevels(kBanana);
    ASSERT_TRUE(Opens("RateAppLayout"));
    game->Wait(1.0f);
    game->Tap(look::OnScreen(*FindObject("Star2")));
    ASSERT_TRUE(Press("submitButton") && Opens("SendFeedBackLayout"));
    EXPECT_EQ(PlayLevel(*game, 60.0f), Outcome::Won);
}

TEST_F(GameplayScreens, TheDebugPanelSwitchesOverlaysAndBackgrounds)
{
    StartAfter(0, kBanana);
    ASSERT_TRUE(Press("debugButton") && Press("trailToggle"));
    EXPECT_TRUE(Modules::CoreLoopModule->UseTrail);
    EXPECT_FALSE(FindComponent<HandLayout>()->handHolder->IsActive());
    ASSERT_TRUE(Press("helperHandToggle") && Press("colourPreviousButton"));
    EXPECT_TRUE(ColorSchemeSwitcher::IsOverrided);

    // Both overlays must follow the same press, within a hundredth of the screen.
    const Vec2 finger{0.3f, 0.7f};
    game->Down(finger);
    game->Wait(0.5f);
    const SceneObject& hand = *FindComponent<HandLayout>()->handObjectPressed;
    EXPECT_TRUE(hand.IsActive());
    EXPECT_LT(Distance(look::OnScreen(*hand.Parent()), finger), 0.01f);
    EXPECT_LT(Distance(look::OnScreen(*FindComponent<TrailLayout>()->_trailParent), finger), 0.01f);
    game->Up();
    EXPECT_TRUE(Press("goToMetaButton") && Reaches("MetaGameplay"));
}

TEST_F(GameplayScreens, ALevelGetsItsSchemeAndBackgroundUntilTheBackgroundIsSetByHand)
{
    StartAfter(1, R"({"Kobbit":0,"ColorScheme":7},)" + kBanana,
               R"("backColorFirst":"3,5","backColorQueue":"7","backTextureQueue":"1")");
    const ColorSchemeSwitcher& colors = *ColorSchemeSwitcher::Instance;
    const auto expectLooks = [&](const ColorScheme& scheme, int background) {
        const KobbitMaterial skin = KobbitMaterial::bananaSkin;
        EXPECT_NEAR(SharedMaterial(skin)->diffuse.r, scheme[static_cast<int>(skin)].diffuse.r, 0.001f);
        EXPECT_NEAR(Camera::Main()->sky->diffuse.r, colors._materialVariants[background].diffuse.r, 0.001f);
    };
    // UserLevel 1 takes the second number of backColorFirst, 5; the next level is past that list
    // and takes 7 from backColorQueue.
    expectLooks(colors.colorSchemes.back(), 5);
    EXPECT_EQ(Camera::Main()->sky->mainTex, colors._textures[1]);
    Messenger::Send<LoadNextLevelMessage>();
    expectLooks(colors.colorSchemes[0], 7);

    ASSERT_TRUE(Press("debugButton") && Press("colourPreviousButton"));
    Messenger::Send<LoadNextLevelMessage>();
    expectLooks(colors.colorSchemes.back(), 11); // the default that every load starts from, not the level's 7
}

TEST_F(GameplayScreens, ClearingAllDataTakesOnlyTheGamesFilesAndWritesNothingBack)
{
    // A file that the game does not own, which has to survive.
    std::ofstream(options.dataFolder / "notes.txt") << "mine";
    StartAfter(0, kBanana);
    ASSERT_TRUE(Press("debugButton") && Press("clearAllDataButton"));
    EXPECT_TRUE(platform::IsQuitRequested());
    // Shutting the game down first catches a save written on exit.
    game.reset();
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(options.dataFolder))
        left.push_back(entry.path().filename());
    EXPECT_THAT(left, ElementsAre("notes.txt"));
}

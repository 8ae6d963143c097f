/*
 * Checks the progress strip, prize, settings, rating and feedback screens in a running game whose
 * own canvases are switched off. OpenAtLevel starts the game, builds fresh copies of the five
 * screens and registers them with a menu of their own, so it must come before the other helpers.
 * Show then opens one by name through LayoutEvents, and ShowProgress adds the message that fills
 * the strip. The tests tap screen positions or press buttons, then compare scene objects, prefs,
 * owned prizes and logged events.
 */
#include "engine/physics/collider.hpp"
#include "level/prize/prize_template.hpp"
#include "menus/shared_screens.hpp"

#include "app/data/data_module.hpp"
#include "app/data/data_objects_calculator.hpp"
#include "app/meta_messages.hpp"
#include "art/convoy/convoy.hpp"
#include "art/widgets.hpp"
#include "core/input/input_module.hpp"
#include "core/layouts/layout_controller.hpp"
#include "core/messenger.hpp"
#include "engine/platform/ad_network.hpp"
#include "engine/platform/platform.hpp"
#include "engine/platform/prefs.hpp"
#include "engine/screen.hpp"
#include "level/prize/tap_box_controller.hpp"
#include "menus/progress/level_stage_indicator.hpp"
#include "support/game_test.hpp"

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using enum LevelProgressElementType;

namespace
{
// The whole game, but with the shared screens alone in the scene.
class SharedScreens : public GameTest
{
protected:
    void OpenAtLevel(int number, const std::string& config = "")
    {
        // The config has to be in place before the game starts and reads it.
        Configure(config);
        StartAtLevel(number);
        // Walks a copy of the root list, so that switching roots off cannot disturb the loop.
        for (SceneObject* root : std::vector(SceneObject::Roots().begin(), SceneObject::Roots().end()))
            if (!root->IsPersistent() && root->Get<Canvas>())
                root->SetActive(false);
        // Drops the listeners of the game's own layouts, so that Show reaches only the screens
        // made below; doing this after the registration would cut those off too.
        LayoutEvents::OnSetLayotActive.Clear();

        _menu = MenuModule::CreateLayoutController();
        SceneObject& canvas = widgets::CreateCanvas("Screens");
        // Each is registered under its object's name, which is why Show and FindObject take the
        // same Layouts constants.
        for (BaseLayout* layout : std::initializer_list<BaseLayout*>{
                 &BuildLevelProgressLayout(canvas), &BuildMetaPrizeLayout(canvas), &BuildSettingsLayout(canvas),
                 &BuildRateAppLayout(canvas), &BuildSendFeedbackLayout(canvas)})
            _menu->RegisterHookedLayout(*layout, layout->Object().Name());
    }

    static void Show(const char* layout) { LayoutEvents::SendSetLayoutActiveEvent(layout, true); }

    void ShowProgress(float step, float boxSize)
    {
        Show(Layouts::LEVEL_PROGRESS_LAYOUT);
        // ShowProgress(2, 3) makes the percentage climb from 33, one step of three, to 66, two of
        // three.
        Messenger::Send(LevelProgressMessage{step, boxSize, step});
    }

    static std::vector<LevelProgressElementType> Steps()
    {
        std::vector<LevelProgressElementType> types;
        for (const auto& step : FindComponents<LevelProgressLayoutGroupElement>())
            types.push_back(step->Type());
        return types;
    }

    void TapStar(int number) { game->Tap(look::OnScreen(*FindObject(fmt::format("Star{}", number)))); }

    void TypeInto(std::string_view field, std::string_view text)
    {
        ASSERT_TRUE(Press(field));
        game->Type(text);
        game->Step();
    }

    int Count(const std::string& eventStart) const
    {
        // Matches by prefix: "app_reviews_" counts ratings with any number of stars.
        return int(std::ranges::count_if(Events(), [&](const std::string& e) { return e.starts_with(eventStart); }));
    }

private:
    std::unique_ptr<MenuLayoutController> _menu;
};

// The pair holds the level that fills the box and the kind of vehicle it gives.
class FullVehicleBox : public SharedScreens, public testing::WithParamInterface<std::pair<int, MetaObjectType>>
{};
} // namespace

TEST_F(SharedScreens, ProgressCountsUpMovesTheStripAndContinuesOnce)
{
    OpenAtLevel(2);
    ShowProgress(2, 3);
    game->Wait(1.9f);
    EXPECT_TRUE(look::ShowsText("level 2") && look::ShowsText("33%"));
    game->Wait(0.5f);
    // The strip has not moved yet after 2.4 seconds; two seconds later the current step is
    // finished and the next has taken its place.
    EXPECT_THAT(Steps(), ElementsAre(Finished, Current, Next));
    game->Wait(2.0f);
    EXPECT_TRUE(look::ShowsText("66%"));
    EXPECT_THAT(Steps(), ElementsAre(Finished, Finished, Current));

    ASSERT_TRUE(Press("bottomButton"));
    // The button refuses a second click, so UserLevel goes from 1 to 2 only.
    EXPECT_FALSE(game->Click("bottomButton"));
    EXPECT_EQ(prefs::GetInt("UserLevel"), 2);
}

TEST_F(SharedScreens, AFullCharacterBoxAsksForATap)
{
    OpenAtLevel(5);
    SceneObject& first = SceneObject::Create("Box");
    first.SetSiblingIndex(0);
    // The character box belongs to the gameplay prizes and not to the five screens, so it is added
    // by hand.
    const Collider& box = *Instantiate(BuildGameplayPrizes, first).kobbitBoxController->Object().Get<Collider>();
    ShowProgress(5, 5);
    game->Wait(6.8f);
    EXPECT_FALSE(look::Reach("bottomButton"));
    EXPECT_FALSE(box.IsEnabled());
    game->Wait(1.0f);
    EXPECT_TRUE(box.IsEnabled());
    EXPECT_TRUE(look::ShowsText("Tap the box!"));
    EXPECT_FALSE(FindObject(Layouts::META_PRIZE_LAYOUT));
    // Level 5 is stored as 4 until it is finished, so nothing has been claimed before the tap.
    EXPECT_EQ(prefs::GetInt("UserLevel"), 4);
}

TEST_F(SharedScreens, AFullTruckBoxLeadsThroughAnAdToTheConvoy)
{
    OpenAtLevel(15);
    const int trucks = DataObjectsCalculator::GetMetaObjectAmount(OBJECT_TRUCK);
    ShowProgress(5, 5);
    ASSERT_TRUE(Shows("CAR"));
    ASSERT_TRUE(Press("claimButton"));
    // Checks the claim at the moment the prize is chosen, before the scene changes.
    ASSERT_TRUE(game->WaitUntil([] { return MetaVariables::ShowMetaObject() == OBJECT_TRUCK; }));
    EXPECT_EQ(prefs::GetInt("UserLevel"), 15) << "quitting now must not offer the same box again";
    EXPECT_EQ(MetaVariables::ShowMetaObjectSubType, Modules::DataModule->trucksData.LastGeneratedTruck());
    EXPECT_THAT(DataObjectsCalculator::GetMetaTrucksOpened(), Contains(*MetaVariables::ShowMetaObjectSubType));
    ASSERT_TRUE(Reaches("MetaGameplay"));
    EXPECT_EQ(DataObjectsCalculator::GetMetaObjectAmount(OBJECT_TRUCK), trucks + 1);
    EXPECT_EQ(prefs::GetInt("UserLevel"), 15);
}

TEST_P(FullVehicleBox, TheStripShowsThePrizeThatTheClaimGives)
{
    const auto [level, kind] = GetParam();
    OpenAtLevel(level);
    ShowProgress(5, 5);
    game->Wait(2.2f);
    TexturePtr shown;
    for (const auto& view : FindComponents<LevelProgressMetaPrize>())
        if (view->Object().IsActive())
            shown = view->Object().Get<Image>()->Picture();
    ASSERT_TRUE(shown);

    ASSERT_TRUE(Press("claimButton"));
    ASSERT_TRUE(game->WaitUntil([kind] { return MetaVariables::ShowMetaObject() == kind; }));
    // Compares the textures themselves, so the strip and the convoy must share one texture for
    // each prize.
    EXPECT_EQ(shown, convoy::Picture(kind, MetaVariables::ShowMetaObjectSubType.value()));
    EXPECT_NE(shown, convoy::Picture(kind, 0)) << "the starter set holds the first of each";
}

INSTANTIATE_TEST_SUITE_P(Prizes, FullVehicleBox,
                         testing::Values(std::pair{10, OBJECT_RAILS}, std::pair{15, OBJECT_TRUCK}),
                         [](const auto& prize) { return prize.param.second == OBJECT_RAILS ? "Rails" : "Truck"; });

TEST_F(SharedScreens, RepeatedTapsClaimTheFreePrizeOnce)
{
    OpenAtLevel(5, R"("rewardedFirstGetPrize":0)");
    Show(Layouts::META_PRIZE_LAYOUT);
    game->Wait(4.0f);
    EXPECT_FALSE(look::Reach("claimButton") || look::Reach("loseButton"));
    // The position is kept, since the second tap must land in the same place even if the button
    // has gone.
    const Vec2 claim = look::Reach("claimButtonNR").value();
    game->Tap(claim);
    game->Tap(claim);
    EXPECT_TRUE(Reaches("MetaGameplay", 1.0f)) << "the second tap cuts the wait short";
    game->Wait(3.0f);
    EXPECT_EQ(DataObjectsCalculator::GetMetaObjectAmount(OBJECT_CHARACTER), 1);
    EXPECT_EQ(prefs::GetInt("UserLevel"), 5);
    EXPECT_EQ(Count("level_complete"), 1);
}

TEST_F(SharedScreens, WithoutAnAdThePrizeCanOnlyBeLost)
{
    ad_network::SetSupply(AdSupply::None);
    OpenAtLevel(10, R"("rewardedFirstGetPrize":0,"showMetaLose":0)");
    const int owned = DataObjectsCalculator::GetMetaObjectAmount(OBJECT_RAILS);
    const int refused = DataObjectsCalculator::GetMetaLosedObjectAmount(OBJECT_RAILS);
    Show(Layouts::META_PRIZE_LAYOUT);
    ASSERT_TRUE(Press("claimButton"));
    game->Wait(0.2f);
    // Without an ad the claim is only greyed; losing is not offered until later, and the Press
    // below waits for it.
    EXPECT_TRUE(FindObject("claimButton")->Get<Image>()->isGreyed);
    EXPECT_FALSE(look::Reach("loseButton"));

    ASSERT_TRUE(Press("loseButton"));
    // Taps the same spot again, which must not count a second refusal.
    game->Tap(game->Finger());
    game->Wait(1.0f);
    EXPECT_EQ(DataObjectsCalculator::GetMetaObjectAmount(OBJECT_RAILS), owned);
    EXPECT_EQ(DataObjectsCalculator::GetMetaLosedObjectAmount(OBJECT_RAILS), refused + 1);
    EXPECT_EQ(prefs::GetInt("UserLevel"), 10);
    EXPECT_FALSE(Reaches("MetaGameplay", 0.1f));
}

TEST_F(SharedScreens, TheStripMarksOnlyAKobbitsFirstLevelAndShrinksToFit)
{
    OpenAtLevel(2, R"("showNewKobbitsFirstLevels":"0","levelsData":[
        {"Kobbit":0},{"Kobbit":-6},{"Kobbit":0},{"Kobbit":1},{"Kobbit":1},{"Kobbit":3}])");
    ShowProgress(2, 9);
    game->Wait(2.2f);
    std::vector<bool> marks;
    for (const auto& step : FindComponents<LevelProgressLayoutGroupElement>())
        marks.push_back(step->_newKobbitIndicator->IsActive());
    // Nine steps run over six records and begin again at the seventh. The fourth and sixth bring
    // kobbits 1 and 3 for the first time; the fifth repeats 1 and so has no mark.
    EXPECT_THAT(marks, ElementsAre(false, false, false, true, false, true, false, false, false));
    const SceneObject& strip = FindComponent<LevelStageIndicator>()->Object();
    // Size does not include the scale, so the width on the canvas is their product.
    EXPECT_NEAR(strip.Get<Rect>()->Size().x * strip.LocalScale().x, 1100.0f, 0.1f);
}

TEST_F(SharedScreens, AHighRatingOpensTheStoreOnceHoweverOftenItIsTapped)
{
    OpenAtLevel(1, R"("androidAppURL":"https://store.example/kobbits")");
    Show(Layouts::RATE_APP_LAYOUT);
    game->Wait(0.6f);
    EXPECT_FALSE(game->Click("submitButton"));
    TapStar(5);
    const Vec2 submit = look::Reach("submitButton").value();
    game->Tap(submit);
    game->Tap(submit);
    // Changing the rating after submitting must not send a second event or open the store again.
    TapStar(1);
    game->Tap(submit);
    game->Wait(1.0f);
    EXPECT_THAT(platform::OpenedUrls(), ElementsAre("https://store.example/kobbits"));
    EXPECT_EQ(Count("app_reviews_"), 1);
    EXPECT_EQ(Count("app_reviews_5"), 1);
    EXPECT_FALSE(RateAppLayout::IsOpen || SendFeedbackLayout::IsOpen);
}

TEST_F(SharedScreens, ALowRatingOpensAFormWhoseTextGoesNowhere)
{
    OpenAtLevel(1, R"("androidAppURL":"https://store.example/kobbits")");
    Show(Layouts::RATE_APP_LAYOUT);
    TapStar(5);
    // The last star tapped counts, so the rating is 3.
    TapStar(3);
    ASSERT_TRUE(Press("submitButton"));
    game->Wait(0.6f);
    EXPECT_EQ(Count("app_reviews_3"), 1);
    EXPECT_THAT(platform::OpenedUrls(), IsEmpty());

    TypeInto("emailField", "secret@example.org");
    TypeInto("messageField", "été"); // five bytes, but three letters
    ASSERT_TRUE(Press("submitButton"));
    EXPECT_TRUE(Shows("NOT ENOUGH INFORMATION", 1.0f));
    // A fourth character is enough; counted in bytes, the first text would already have passed.
    TypeInto("messageField", "!");
    ASSERT_TRUE(Press("submitButton"));
    ASSERT_TRUE(Press("okButton"));
    EXPECT_FALSE(SendFeedbackLayout::IsOpen);
    // What the player typed must not reach the log, the events or the prefs.
    EXPECT_EQ(Logged("secret"), 0);
    EXPECT_EQ((File("events.jsonl") + File("prefs.json")).find("secret"), std::string::npos);
}

TEST_F(SharedScreens, SettingsAreStoredAtOnceAndHoldTouchesBack)
{
    OpenAtLevel(1);
    Show(Layouts::SETTINGS_LAYOUT);
    EXPECT_TRUE(Input1::IsPointerOverGameplayUI());
    ASSERT_TRUE(Press("soundsSwitcher") && Press("vibroSwitcher"));
    // Read before the screen closes, as each switch has to store its value at once.
    EXPECT_EQ(prefs::GetInt("SoundIsOn"), 0);
    EXPECT_EQ(prefs::GetInt("VibroIsOn"), 1);
    ASSERT_TRUE(Press("closeButton"));
    EXPECT_FALSE(SettingsLayout::IsOpen);
}

TEST_F(SharedScreens, DialogsKeepClearOfTheBarsFromTallToShortScreens)
{
    OpenAtLevel(2);
    for (const auto [width, height] : {std::pair{432, 960}, std::pair{720, 960}})
        for (const char* layout : {Layouts::SETTINGS_LAYOUT, Layouts::RATE_APP_LAYOUT, Layouts::SEND_FEEDBACK_LAYOUT})
        {
            SCOPED_TRACE(fmt::format("{} at {}x{}", layout, width, height));
            screen::SetSize(width, height);
            Show(layout);
            game->Wait(1.0f);
            // The bar's height in pixels, less one pixel for rounding.
            const float bar = FitsBetweenBars::kBar * Canvas::ScaleFactor() - 1.0f;
            const auto cards = FindComponents<FitsBetweenBars>();
            // Without this, a layout with no card would pass with nothing checked.
            ASSERT_FALSE(cards.empty());
            for (const auto& card : cards)
                for (const auto& part : card->Object().GetAllInChildren<Rect>())
                {
                    // OnScreen gives a share of the height: 0.5 on a 960 pixel screen is 480. Half
                    // the scaled height either way gives the edges.
                    const float middle = look::OnScreen(part->Object()).y * float(height);
                    const float half = part->Size().y * part->Object().WorldScale().y / 2.0f;
                    EXPECT_GE(middle - half, bar) << part->Object().Name();
                    EXPECT_LE(middle + half, float(height) - bar) << part->Object().Name();
                }
            // Hidden before the next one opens, or its cards would be found again.
            LayoutEvents::SendSetLayoutActiveEvent(layout, false);
            game->Wait(1.0f);
        }
}

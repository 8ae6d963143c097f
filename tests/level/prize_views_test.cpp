/*
 * Plays the scene in which won kobbits drop into their prize box and a vehicle's silhouette fills,
 * and checks it at set moments. Each test calls Collect, which stores a save, starts the game in
 * that level and sends the collect message, then waits in game time and reads fill amounts, scene
 * objects and visible texts. The waits add up, so changing one shifts the later checks.
 */
#include "support/game_test.hpp"

#include "core/messenger.hpp"
#include "level/prize/meta_prizes_controller.hpp"

namespace
{
class PrizeViews : public GameTest
{
protected:
    // The list has one entry, so the boxes can only be counted from the player's level.
    void Collect(int level)
    {
        // UserLevel counts finished levels, so Collect(17) stores 16 and plays level 17; the
        // doubled braces are how fmt prints single ones.
        Store(fmt::format(R"({{"UserLevel":{},"ReviewRequestShown":1,"CharsDatabaseVersion":1}})", level - 1));
        StartWithLevels(R"({"Kobbit":0})");
        ASSERT_TRUE(GoToLevel(*game));
        prizes = FindComponent<MetaPrizesController>();
        Messenger::Send<CollectKobbitMessage>();
    }

    // Valid only after Collect has found the controller.
    SceneObject& Box() const { return *prizes->kobbitBoxController->kobbitBox; }

    Ref<MetaPrizesController> prizes;
};
} // namespace

TEST_F(PrizeViews, FifteenKobbitsFallIntoTheBoxAndItsColourRises)
{
    Collect(17);
    const Material& fill = *prizes->kobbitBoxController->kobbitFlyToBoxAnimator->_kobbitBoxFillRenderer->material;
    std::vector<Ref<BaseFruit>> seen;
    // Collects distinct kobbits after every frame, since those that have landed may be gone by the
    // time of a later look.
    game->afterFrame = [&] {
        for (const Ref<BaseFruit>& kobbit : FindComponents<BaseFruit>())
            if (std::ranges::find(seen, kobbit) == seen.end())
                seen.push_back(kobbit);
    };
    game->Wait(1.9f);
    EXPECT_FLOAT_EQ(fill.fillAmount, 0.2f);
    game->Wait(2.5f);
    // The hook refers to the local list, and the game outlives this function.
    game->afterFrame = nullptr;
    EXPECT_FLOAT_EQ(fill.fillAmount, 0.51f);
    EXPECT_EQ(seen.size(), 15u);
    EXPECT_FALSE(FindComponent<BaseFruit>());
    EXPECT_EQ(Box().LocalScale(), Vec3{2.0f});

    game->Tap(look::OnScreen(Box()));
    game->Wait(1.0f);
    EXPECT_TRUE(Box().IsActive()) << "only a full box opens";
}

TEST_F(PrizeViews, AKindWithoutAModelShowsTheBoxWithTheLastPrizesModels)
{
    Collect(1);
    game->Wait(5.0f);
    const std::size_t caught = FindComponents<BaseFruit>().size();
    prizes->kobbitBoxController->AnimateKobbitFlyToBox(KOBBIT_UNDEFINED);
    EXPECT_TRUE(game->WaitUntil([&] { return FindComponents<BaseFruit>().size() > caught; }, 3.0f));
    EXPECT_TRUE(Box().IsActive());
    EXPECT_EQ(Logged("Kobbit object for type KOBBIT_UNDEFINED not found"), 1);
}

TEST_F(PrizeViews, ADoubleTapOpensAFullBoxOnce)
{
    Collect(5);
    ASSERT_TRUE(Shows("Tap the box!"));
    game->Tap(look::OnScreen(Box()));
    game->Wait(0.2f);
    game->Tap(look::OnScreen(Box()));
    ASSERT_TRUE(Opens("MetaPrizeLayout", 0.6f));
    game->Wait(4.0f);
    EXPECT_FALSE(Box().IsActive());
    EXPECT_FALSE(FindObject("Shard"));
    EXPECT_EQ(Box().Parent()->Children().size(), 2u) << "the hidden box and one dancer";
}

TEST_F(PrizeViews, AnUntouchedFullBoxOpensByItself)
{
    Collect(5);
    ASSERT_TRUE(Shows("Tap the box!"));
    EXPECT_FALSE(Opens("Dancer", 3.7f));
    // Together the two waits place the opening between 3.7 and 4.3 seconds after the prompt.
    EXPECT_TRUE(Opens("Dancer", 0.6f));
}

TEST_F(PrizeViews, OnlyThePrizesOwnSilhouetteFills)
{
    Collect(13);
    const Material& truck = *prizes->truckPrizeView->truckSprite->material;
    game->Wait(1.9f);
    // Level 13 is the third of the five that fill the truck, so the silhouette goes from 2/5 to
    // 3/5.
    EXPECT_FLOAT_EQ(truck.fillAmount, 0.4f);
    game->Wait(1.7f);
    EXPECT_FLOAT_EQ(truck.fillAmount, 0.6f);
    EXPECT_EQ(prizes->railsPrizeView->truckSprite->material->fillAmount, 0.0f);
    EXPECT_FALSE(Box().IsActive());

    Messenger::Send<LoadNextLevelMessage>();
    EXPECT_FALSE(FindObject("Silhouette"));
    EXPECT_FALSE(FindObject("Glow"));
}

TEST_F(PrizeViews, LeavingWhileTheBoxDropsBringsNothingIntoTheNextLevel)
{
    Collect(1);
    game->Wait(0.3f);
    Messenger::Send<LoadNextLevelMessage>();
    EXPECT_FALSE(Opens("LevelProgressLayout", 4.0f));
    EXPECT_FALSE(Box().IsActive());
}

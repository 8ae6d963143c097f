/*
 * Claims refused objects through the shop and its neighbouring offers, and checks that each
 * arrives in the convoy and in the saved data. A claim is a button press followed by an ad; trucks
 * are then delivered in the scene with the shop closed, while rails claimed away from a block
 * arrive with the shop still open. Several cases leave the scene in the middle of this and compare
 * the amounts, so that nothing granted or still on offer gets lost.
 */
#include "app/data/data_objects_calculator.hpp"
#include "engine/platform/prefs.hpp"
#include "engine/scene/scenes.hpp"
#include "meta/shop/category_views.hpp"
#include "meta/shop/shop_layout.hpp"
#include "meta_test.hpp"

namespace
{
using Objects = DataObjectsCalculator;

std::vector<Ref<ShopProduct>> ShownCards()
{
    return FindComponents<ShopProduct>();
}

bool HasLeft()
{
    return scenes::ActiveName() != CoreScenes::MetaGameSceneName;
}
} // namespace

TEST_F(MetaTest, TheShopOpensAtWhatCanBeClaimedAndStepsAsideToDeliverIt)
{
    Visit({.trucks = {0, 1}, .refusedTrucks = {2, 3}, .refusedRiders = {0}});
    ASSERT_TRUE(Opens("ShopLayout"));
    game->Wait(0.6f);
    const Rect& strip = *FindComponent<TrucksCategoryView>()->contentViewRectTransform;
    EXPECT_EQ(strip.Size().x, 6602.0f);
    EXPECT_FLOAT_EQ(strip.AnchoredPosition().x, -644.0f);
    // The fifth card; at() throws if fewer are shown.
    EXPECT_EQ(ShownCards().at(4)->_lockText->text, "Unlock at\n75 Level");

    // Starts from two trucks. In the first round the convoy still has 2 right after the ad and 3
    // two seconds later; in the second it goes from 3 to 4. The shop returns only after the first,
    // when truck 3 is still to be had.
    for (const std::size_t cars : {3u, 4u})
    {
        ASSERT_TRUE(Press("getButton"));
        WatchAd();
        EXPECT_FALSE(ShopLayout::IsOpen);
        EXPECT_EQ(Cars().size(), cars - 1);
        game->Wait(2.0f);
        EXPECT_EQ(Cars().size(), cars);
        EXPECT_EQ(ShopLayout::IsOpen, cars == 3u); // it comes back while trucks are left
    }
    EXPECT_THAT(Objects::GetMetaTrucksOpened(), testing::ElementsAre(TRUCK_0, TRUCK_1, TRUCK_2, TRUCK_3));
    EXPECT_THAT(prefs::GetString("OpenedTrucks"), testing::HasSubstr(R"({"truckType":3,"count":1})"));
    // The refused rider was not part of these claims, so its bubble is still there.
    EXPECT_TRUE(FindComponent<CharacterBubble>());
}

TEST_F(MetaTest, RailsClaimedAtTheBlockMarkTheirOwnCard)
{
    Visit({.rails = {0}, .refusedRails = {1, 2, 3, 4}});
    // The shop opens by itself when something can be claimed, and would be in the way of the ride.
    CloseShop();
    // Two of the four refused rails are claimed at blocks, which leaves two for the shop to offer.
    for (int claims = 0; claims < 2; ++claims)
    {
        RideToBlock();
        TapBlock();
        WatchAd();
        game->Wait(0.7f);
    }

    ASSERT_TRUE(Press("shopButton"));
    std::vector<RailType> offered;
    for (const Ref<ShopProduct>& card : ShownCards())
        if (card->ProductState == ProductState::Open)
            offered.push_back(RailType(card->SubType));
    // Compares types and order, so a claim that marked the wrong card would show up here.
    EXPECT_EQ(offered, Objects::GetMetaRailsLosed());

    // Away from a block, rails arrive at once and the shop stays.
    const int stop = MovementController::StopBlock;
    ASSERT_TRUE(Press("getButton"));
    WatchAd();
    EXPECT_GT(MovementController::StopBlock, stop);
    EXPECT_TRUE(ShopLayout::IsOpen);
}

TEST_F(MetaTest, ARiderWithoutACarIsOfferedOne)
{
    // Two riders share one truck, so the second has no car until the refused truck is claimed.
    Visit({.riders = {0, 1}, .refusedTrucks = {2}});
    ASSERT_TRUE(Press("getCarButton"));
    WatchAd();
    game->Wait(1.0f);
    EXPECT_FALSE(FindObject("YouDontHaveACarLayout"));
    ASSERT_EQ(Cars().size(), 2u);
    EXPECT_EQ(Cars()[1]->TruckType, TRUCK_2);
    EXPECT_TRUE(Cars()[1]->Object().GetInChildren<Character>());
    // Nothing is left to claim, so the shop button loses its mark.
    EXPECT_FALSE(FindObject("shopButton")->FindChild("Dot")->IsActive());
}

TEST_F(MetaTest, LeavingBeforeADeliveryKeepsTheObjectAndEndsItsShow)
{
    Visit({.trucks = {0, 1}, .refusedTrucks = {2, 3}});
    ASSERT_TRUE(Press("getButton"));
    WatchAd();
    ASSERT_TRUE(MetaVariables::ShowMetaObject());
    // Sent straight after the ad, while the show flag is still set and the truck has not been
    // delivered. It counts all the same: 2 + 1 = 3.
    GameStateEvents::SendEnterGameplayStateEvent();
    game->Wait(2.0f);
    EXPECT_TRUE(HasLeft());
    EXPECT_FALSE(MetaVariables::ShowMetaObject());
    EXPECT_FALSE(ShopLayout::IsOpen);
    EXPECT_EQ(Objects::GetMetaObjectAmount(OBJECT_TRUCK), 3);
}

TEST_F(MetaTest, RandomTouchesAndLeavingAtAnyMomentLoseNothing)
{
    StartWith({.riders = {0, 1}, .refusedTrucks = {1, 2, 2}, .refusedRiders = {0, 0}, .refusedRails = {0, 1}});
    for (int visit = 0; visit < 12; ++visit)
    {
        Enter();
        // Visits grow longer: the first leaves at once, the last has up to 22 rounds of random
        // touches. The loop stops early if a touch has already left the scene.
        for (int moment = 0; moment < 2 * visit && !HasLeft(); ++moment)
            game->Monkey(0.5f);
        GameStateEvents::SendEnterGameplayStateEvent();
        // An ad may be open at the moment of leaving, so the next visit waits for it as well as
        // for the loading.
        ASSERT_TRUE(game->WaitUntil([] { return HasLeft() && !scenes::IsLoading() && !FindObject("AdCard"); }));
        game->Wait(0.6f);
    }
    // Owned and refused together: 1 + 3 trucks, 2 + 2 riders and 0 + 2 rails. Claims may move
    // objects from one side to the other but never change the sum.
    EXPECT_EQ(Objects::GetMaxMetaObjectAmount(OBJECT_TRUCK), 4);
    EXPECT_EQ(Objects::GetMaxMetaObjectAmount(OBJECT_CHARACTER), 4);
    EXPECT_EQ(Objects::GetMaxMetaObjectAmount(OBJECT_RAILS), 2);
}

TEST_F(MetaTest, TheAutoPlayerTakesTheOffersAndGoesBackToTheLevels)
{
    Visit({.riders = {0, 1}, .refusedTrucks = {2}});
    // The result is not used; the checks below show whether the scene was left.
    GoToLevel(*game, 15.0f);
    EXPECT_TRUE(HasLeft());
    EXPECT_FALSE(Objects::IsAnyObjectInShop());
}

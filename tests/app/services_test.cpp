/*
 * Plays the ad and rating services in game time, with an ad network whose supply the tests set,
 * and checks when they show, reward, retry or ask. StartServices stores the user level before the
 * game starts, then brings up configuration, data and ads in that order. A supply or listener
 * meant for the first load must be set before it.
 */
#include "app/corvanel/corvanel.hpp"
#include "app/corvanel/corvanel_config.hpp"
#include "app/data/data_module.hpp"
#include "app/services/ads_mediation.hpp"
#include "app/services/ads_module.hpp"
#include "app/services/request_shower.hpp"
#include "core/layouts/layout_events.hpp"
#include "core/modules.hpp"
#include "engine/frame.hpp"
#include "engine/platform/ad_network.hpp"
#include "support/game_test.hpp"

using testing::ElementsAre;

namespace
{
class ServicesTest : public GameTest
{
protected:
    void StartServices(int userLevel)
    {
        Store(fmt::format(R"({{"UserLevel":{}}})", userLevel));
        StartBare([] { SceneObject::Create("Ads").Add<AdsMediation>(); });
        CorvanelConfig::init();
        data.ModuleInit();
        Modules::DataModule = data;
        AdsModule::ModuleInit();
        game->Wait(0.2f);
    }

    // Checks that ads come back within 0.2 seconds either side of the given time, and leaves the
    // clock 0.2 past it.
    void ExpectPause(float seconds)
    {
        game->Wait(seconds - 0.2f);
        EXPECT_FALSE(AdsModule::CanShowAds());
        game->Wait(0.4f);
        EXPECT_TRUE(AdsModule::CanShowAds());
    }

    DataModule data;
};
} // namespace

TEST_F(ServicesTest, PacesInterstitials)
{
    Corvanel::remoteConfig.skipAdsAfterInterstitial = 10;
    Corvanel::remoteConfig.skipAdsAfterRewarded = 20;
    StartServices(3);
    game->Wait(40.0f);
    // Ads are still held back at this point, so the request leaves no event in the list below.
    AdsModule::ShowInterstitial("early");
    ExpectPause(30.0f);

    // The pauses count from the end of the card: one second, and two.
    AdsModule::ShowInterstitial("between");
    // 10 seconds of pause and 1 of card; for the rewarded ad below, 20 and 2.
    ExpectPause(11.0f);
    AdsModule::ShowRewarded("prize", nullptr);
    ExpectPause(22.0f);
    EXPECT_THAT(Events(), ElementsAre("app_start 0", "int_start 0 between", "int_shown 0 between", "rew_start 0 prize",
                                      "rew_shown 0 prize"));

    Corvanel::remoteConfig.showRateAtLevel = 4;
    EXPECT_FALSE(AdsModule::CanShowAds()) << "none up to the level of the rate dialog";
}

TEST_F(ServicesTest, RewardsOnlyAnAdWatchedToItsEnd)
{
    StartServices(0);
    int rewards = 0;
    const auto watch = [&] {
        ASSERT_TRUE(game->WaitUntil([] { return AdsModule::IsRewardedAvailable("prize"); }, 1.0f));
        AdsModule::ShowRewarded("prize", [&] { ++rewards; });
    };

    // Closed before its end, so it pays nothing; the broken ad after it must not pay either.
    watch();
    EXPECT_TRUE(Press("adCloseButton"));
    ad_network::SetSupply(AdSupply::Broken);
    watch();
    game->Wait(3.0f);
    EXPECT_EQ(rewards, 0);

    ad_network::SetSupply(AdSupply::Ready);
    watch();
    game->Wait(3.0f);
    EXPECT_EQ(rewards, 1);
}

TEST_F(ServicesTest, RetriesLoadsWithAGrowingDelay)
{
    ad_network::SetSupply(AdSupply::None);
    std::map<AdKind, std::vector<int>> failures;
    for (const AdKind kind : {AdKind::Interstitial, AdKind::Rewarded})
        ad_network::Reports(kind).loadFailed.Add(data,
                                                 [&, kind](int) { failures[kind].push_back(int(frame::Time())); });
    StartServices(0);
    game->Wait(191.0f);
    // The wait doubles from 2 seconds to 64 and then stays there: 2 + 4 + 8 gives 14, and 126 + 64
    // gives 190.
    for (const AdKind kind : {AdKind::Interstitial, AdKind::Rewarded})
        EXPECT_THAT(failures[kind], ElementsAre(0, 2, 6, 14, 30, 62, 126, 190));

    // A load that succeeds starts the count again.
    ad_network::SetSupply(AdSupply::Ready);
    // The next try may be up to 64 seconds off, hence 65.
    ASSERT_TRUE(game->WaitUntil([] { return AdsModule::IsRewardedAvailable(""); }, 65.0f));
    AdsModule::ShowRewarded("", nullptr);
    ad_network::SetSupply(AdSupply::None);
    failures.clear();
    game->Wait(2.5f);
    // One failure comes from the load that follows the show, the other from its retry 2 seconds
    // later.
    EXPECT_EQ(failures[AdKind::Rewarded].size(), 2u);
}

TEST_F(ServicesTest, AsksForARatingOnceAtTheThirdLevel)
{
    StartServices(1);
    std::vector<int> askedAt;
    LayoutEvents::OnSetLayotActive.Add(data, [&](std::string_view name, bool isActive) {
        if (name == "RateAppLayout" && isActive)
            askedAt.push_back(data.levelsData.UserLevel() + 1);
    });
    // User level 1 means that level 2 is being played, and the loop's step moves on by one. Two
    // calls in each round show that a second request at level 3 stays silent.
    for (int level = 2; level <= 4; ++level, data.levelsData.GetNextLevelIndex())
    {
        RequestShower::TryShowRequest();
        RequestShower::TryShowRequest();
    }
    EXPECT_THAT(askedAt, ElementsAre(3));
}

/*
 * Runs whole frames to check how the platform layer reports focus, links and rewarded ads to the
 * game. The RewardedAd fixture adds each report to heard in the order it comes, so a test compares
 * one string. LoadAndShow gives the network two frames to load and two more after showing.
 */
#include "engine/frame.hpp"
#include "engine/frame_loop.hpp"
#include "engine/input/input.hpp"
#include "engine/platform/ad_network.hpp"
#include "engine/platform/platform.hpp"
#include "engine/ui/canvas.hpp"

#include <gtest/gtest.h>

namespace
{
void RunFrames(int count)
{
    for (int i = 0; i < count; ++i)
        RunFrame();
}

class RewardedAd : public testing::Test
{
protected:
    RewardedAd()
    {
        const SceneObject& owner = SceneObject::Create("Listener");
        AdReports& reports = ad_network::Reports(AdKind::Rewarded);
        reports.loadFailed.Add(owner, [this](int) { heard += "loadFailed "; });
        reports.displayFailed.Add(owner, [this](int) { heard += "displayFailed "; });
        reports.rewarded.Add(owner, [this] { heard += "rewarded "; });
        reports.hidden.Add(owner, [this] { heard += "hidden "; });
        ad_network::Initialize("");
    }

    void LoadAndShow()
    {
        ad_network::Load(AdKind::Rewarded, "unit");
        RunFrames(2);
        // After a failed load nothing is shown, so that loadFailed stays the only report.
        if (ad_network::IsReady(AdKind::Rewarded))
            ad_network::Show(AdKind::Rewarded, "place");
        RunFrames(2);
    }

    std::string heard;
};
} // namespace

TEST(Platform, LosingFocusReleasesTheFinger)
{
    input::feed::Press(0, {5.0f, 5.0f});
    RunFrame();
    platform::ReportFocus(false);
    RunFrame();
    EXPECT_TRUE(input::WasReleased());
}

TEST(Platform, OpensOnlyWebAndStoreAddresses)
{
    for (const char* url : {"", "file:///etc/passwd", "--help", "javascript:x", "https://a.example/ ; rm x"})
        EXPECT_FALSE(platform::OpenUrl(url)) << url;
    for (const char* url : {"https://a.example/?b=c&d", "market://details?id=e"})
        EXPECT_TRUE(platform::OpenUrl(url)) << url;
    // The five refused addresses must not have been handed on either.
    EXPECT_EQ(platform::OpenedUrls().size(), 2u);
}

TEST_F(RewardedAd, HoldsGameTimeForTwoSecondsAndThenRewards)
{
    LoadAndShow();
    const float shownAt = frame::Time();
    // At 60 frames a second the ad lasts 120; with the two frames of LoadAndShow this ends at 112,
    // and the next 15 go past it.
    RunFrames(110);
    EXPECT_EQ(heard, "");
    EXPECT_EQ(frame::Time(), shownAt);
    RunFrames(15);
    EXPECT_EQ(heard, "rewarded hidden ");
    EXPECT_GT(frame::Time(), shownAt);
}

TEST_F(RewardedAd, ClosedEarlyItGivesNothing)
{
    LoadAndShow();
    input::feed::Press(0, Vec2(FindObject("adCloseButton")->Position()));
    input::feed::Release(0);
    RunFrames(200);
    EXPECT_EQ(heard, "hidden ");
}

TEST_F(RewardedAd, AMissingOrBrokenAdIsReportedAndHoldsNothingUp)
{
    for (const AdSupply supply : {AdSupply::None, AdSupply::Broken})
    {
        ad_network::SetSupply(supply);
        LoadAndShow();
        EXPECT_FALSE(frame::IsSuspended());
    }
    // With None the load itself fails; a Broken ad loads and fails only when shown.
    EXPECT_EQ(heard, "loadFailed displayFailed ");
}

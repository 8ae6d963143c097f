/*
 * Runs the tutorial hints and the slicing hand in a bare scene and checks how they fade, loop and
 * clean up after themselves. Times are counted from the calls to Show and Hide.
 */
#include "art/widgets.hpp"
#include "engine/scene/template.hpp"
#include "menus/tutorials/tutorial_hands.hpp"
#include "menus/tutorials/tutorial_templates.hpp"
#include "support/game_test.hpp"

namespace
{
using Tutorials = GameTest;
}

TEST_F(Tutorials, EveryHintOutlivesAQuickHideAndShowAndLeavesNothingRunning)
{
    StartBare([] { widgets::CreateCanvas("Hud"); });
    for (const Ref<TutorialLayoutObject>& hint : BuildTutorials(*FindObject("Hud")))
    {
        SCOPED_TRACE(static_cast<int>(hint->TutorialId()));
        hint->Show();
        game->Wait(0.2f);
        hint->Hide();
        // Shown again with no wait after Hide; the old fade must not switch the hint off later.
        hint->Show();
        game->Wait(12.0f);
        ASSERT_TRUE(hint->Object().IsActive());
        EXPECT_EQ(hint->_canvasGroup->alpha, 1.0f);

        const SceneObject& hand = *FindObject("Hand");
        EXPECT_FALSE(ui::HitTest(hand.Position())) << "the games would ignore a press there";
        const Mat4 pose = hand.WorldMatrix();
        EXPECT_TRUE(game->WaitUntil([&] { return hand.WorldMatrix() != pose; }, 2.0f)) << "it loops";

        hint->Hide();
        game->Wait(0.4f);
        hint->Hide(); // must not begin the fade again
        game->Wait(0.15f);
        // This is 0.55 seconds after the first Hide; a fade begun again at 0.4 would still be
        // running.
        EXPECT_FALSE(hint->Object().IsActive());
        EXPECT_EQ(tween::Count(), 0);
    }
}

TEST_F(Tutorials, TheWorldHandWaitsForItsDelayAndRemovesItself)
{
    StartBare([] {});
    const Ref hand(Instantiate(BuildSliceTutorHand));
    hand->Show(kUp, 2.0f);
    game->Wait(1.9f);
    EXPECT_EQ(hand->_tutorHandSprite->color.a, 0.0f);
    game->Wait(0.5f);
    EXPECT_EQ(hand->_tutorHandSprite->color.a, 1.0f);
    hand->Hide();
    game->Wait(0.4f);
    // A Ref turns false once its object is destroyed.
    EXPECT_FALSE(hand);
}

/*
 * Shows and hides a dialog by sending events with its name, and watches the fade through the alpha
 * of its canvas group. The fixture builds the dialog inactive and registers it with a layout
 * controller; Request then sends an event and lets game time pass.
 */
#include "core/layouts/layout_controller.hpp"
#include "engine/ui/canvas.hpp"
#include "support/game_test.hpp"

namespace
{
class LayoutsTest : public GameTest
{
protected:
    LayoutsTest()
    {
        // The safe area test divides by this height.
        options.size = {1080, 1920};
        StartBare([this] {
            SceneObject& canvas = SceneObject::Create("Canvas");
            canvas.Add<Canvas>();
            dialog = AddRect(canvas, "Dialog");
            dialog->Add<BaseLayout>().addSafeArea = true;
            dialog->SetActive(false);
        });
        controller->CreateLayout<BaseLayout>(dialog->Root(), "Dialog");
    }

    void Request(bool isShown, float thenWait)
    {
        LayoutEvents::SendSetLayoutActiveEvent("Dialog", isShown);
        game->Wait(thenWait);
    }

    float Alpha() const { return dialog->Get<CanvasGroup>()->alpha; }

    std::unique_ptr<MenuLayoutController> controller = MenuModule::CreateLayoutController();
    Ref<SceneObject> dialog;
};
} // namespace

TEST_F(LayoutsTest, FadesInAndOutByNameUntilItsControllerIsDestroyed)
{
    Request(true, 0.25f);
    EXPECT_NEAR(Alpha(), 0.75f, 0.05f);
    // The first 0.25 seconds reached about 0.75. A restart would reach only about 0.9 at that
    // pace, not a full 1.
    Request(true, 0.3f); // no restart
    EXPECT_EQ(Alpha(), 1.0f);

    Request(false, 0.4f);
    // The dialog stays active while it fades out and is switched off only at the end.
    EXPECT_TRUE(dialog->IsActive());
    game->Wait(0.2f);
    EXPECT_FALSE(dialog->IsActive());
    EXPECT_EQ(Logged("[Layouts transition] Enable layout Dialog"), 3);

    controller->ControllerDestroy();
    Request(true, 0.1f);
    EXPECT_FALSE(dialog->IsActive());
}

TEST_F(LayoutsTest, AShowDuringTheFadeOutStands)
{
    Request(true, 1.0f);
    Request(false, 0.2f);
    // This comes 0.2 seconds into the fade-out. The wait outlasts that fade, so an end that still
    // switched the dialog off would be caught.
    Request(true, 1.0f);

    EXPECT_TRUE(dialog->IsActive());
    EXPECT_TRUE(dialog->Get<BaseLayout>()->GetActiveState());
    EXPECT_EQ(Alpha(), 1.0f);
}

TEST_F(LayoutsTest, TheSafeAreaBecomesAnchors)
{
    dialog->Get<SafeAreaController>()->ApplySafeArea({0, 100, 1080, 1720});
    // The bottom edge is 100 / 1920 = 0.052083 and the top one (100 + 1720) / 1920 = 0.947917.
    EXPECT_NEAR(dialog->Get<Rect>()->AnchorMin().y, 0.052083f, 1e-5f);
    EXPECT_NEAR(dialog->Get<Rect>()->AnchorMax().y, 0.947917f, 1e-5f);
}

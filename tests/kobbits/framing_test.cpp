#include "engine/render/camera.hpp"
#include "engine/render/renderer.hpp"
#include "engine/ui/canvas.hpp"
#include "kobbits/corn/corn_object.hpp"
#include "menus/hud/stage_progress_layout.hpp"
#include "menus/level_end/claim_kobbit_layout.hpp"
#include "support/game_test.hpp"

#include <fmt/core.h>

namespace
{
// Screen pixels from the bottom.
struct Span
{
    float bottom = std::numeric_limits<float>::max();
    float top = std::numeric_limits<float>::lowest();
};

bool IsUnder(const SceneObject& object, const SceneObject& root)
{
    for (const SceneObject* at = &object; at; at = at->Parent())
        if (at == &root)
            return true;
    return false;
}

// What the visible meshes under the root cover. An upright form shows its top and its foot nearest the camera.
Span OnScreen(const SceneObject& root)
{
    const Camera& camera = *Camera::Main();
    Span span;
    for (const Ref<MeshRenderer>& renderer : FindComponents<MeshRenderer>())
    {
        if (!renderer->IsEnabled() || !renderer->Object().IsActive() || !IsUnder(renderer->Object(), root))
            continue;
        const Bounds box = renderer->WorldBounds();
        for (const float z : {box.min.z, box.max.z})
        {
            span.top = std::max(span.top, camera.WorldToScreen({box.Center().x, box.max.y, z}).y);
            span.bottom = std::min(span.bottom, camera.WorldToScreen({box.Center().x, box.min.y, z}).y);
        }
    }
    return span;
}

Span OnScreen(const Graphic& graphic)
{
    const SceneObject& object = graphic.Object();
    const float half = object.Get<Rect>()->Size().y * 0.5f * Canvas::ScaleFactor();
    return {object.Position().y - half, object.Position().y + half};
}

// The corn is the tallest subject. Under the stage bar and on the claim screen it keeps clear of the texts and the
// button, on the narrowest screen and on the widest.
class Framing : public GameTest, public testing::WithParamInterface<WindowSize>
{};

TEST_P(Framing, TheCornStaysClearOfTheCaptionAndTheClaimButton)
{
    options.size = GetParam();
    StartWithLevels(
        R"({"Kobbit":1,"IsLeafs":false,"removeBadMechanic":{"amount":3},"drawMechanic":{"drawPercent":1}})");
    ASSERT_TRUE(Shows("Remove spoiled"));
    game->Wait(3.0f); // the camera settles
    const SceneObject& cob = FindComponent<CornObject>()->Object();
    EXPECT_LT(OnScreen(cob).top, OnScreen(*FindComponent<StageProrgessLayout>()->_bottomText).bottom);

    ASSERT_EQ(PlayLevel(*game, 300.0f), Outcome::Won);
    ASSERT_TRUE(Shows("Claim"));
    game->Wait(7.0f); // the party and the camera
    const auto& claim = *FindComponent<ClaimKobbitLayout>();
    const Span corn = OnScreen(cob);
    EXPECT_LT(corn.top, OnScreen(*claim._centerText).bottom);
    EXPECT_GT(corn.bottom, OnScreen(claim.claimKobbitButton->button->GetImage()).top);
}

INSTANTIATE_TEST_SUITE_P(Screens, Framing, testing::Values(WindowSize{432, 960}, WindowSize{720, 960}),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.width, info.param.height); });
} // namespace

/*
 * Builds the object tree of the prize view and wires it to its two controllers: a silhouette in a
 * scaled-down holder, a glow and a veil. The holder and the veil start hidden, and the view's own
 * animation brings them in.
 */
#include "art/palette.hpp"
#include "level/prize/prize_template.hpp"
#include "slicer/prize/slice_prizes_controller.hpp"

// It hangs half a unit before the camera, so everything in it is small.
SlicePrizesController& BuildSlicePrizes(SceneObject& root)
{
    root.SetName("SlicePrizes");
    auto& view = root.AddChild("View").Add<SlicePrizeView>();
    view.spriteHolder = view.Object().AddChild("Holder");
    view.spriteHolder->SetLocalScale(0.4f);
    view.spriteHolder->SetActive(false);
    view.truckSprite = AddSilhouette(*view.spriteHolder, {0.0f, -0.09f, 0.0f}, 0.46f);
    view.backgroundAnimator = AddGlow<SliceBackgroundAnimator>(view.Object(), 0.5f);
    view.backgroundAnimator->Object().Get<SpriteRenderer>()->order = 3;

    const Material veil{.shading = Shading::Unlit, .diffuse = palette::lilacBackdrop.bottom.WithAlpha(0.88f)};
    view.backgroundRenderer = view.Object().AddChild("Veil").Add<SpriteRenderer>(Share(veil), Vec2{2.0f});
    view.backgroundRenderer->order = 2;
    // StartAnimation enables the veil and fades it in.
    view.backgroundRenderer->SetEnabled(false);

    auto& prizes = root.Add<SlicePrizesController>();
    // The same sprite serves both: this controller sets its texture, the view animates its fill.
    prizes.kobbitSprite = view.truckSprite;
    prizes.objectPrizeView = view;
    return prizes;
}

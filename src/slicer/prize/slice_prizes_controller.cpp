/*
 * Shows how far a run of levels has come by filling a silhouette one step further in front of the
 * camera. ShowPrizeProgress fetches the progress, puts the kobbit's texture on the sprite, drops
 * the view in and hangs it on the main camera. It then calls the view's OnMessage, which starts
 * StartAnimation as a routine; a full run ends with a hop.
 */
#include "slicer/prize/slice_prizes_controller.hpp"

#include "core/global_manager.hpp"
#include "core/messenger.hpp"
#include "engine/ui/tweens.hpp"
#include "slicer/current_run.hpp"
#include "slicer/visual_data_module.hpp"

void SlicePrizeView::ControllerInit()
{
    BasePrizeView::ControllerInit();
    Messenger::Subscribe<SliceProgressMessage>(*this);
}

void SlicePrizeView::ControllerDestroy()
{
    BasePrizeView::ControllerDestroy();
    Messenger::Unsubscribe<SliceProgressMessage>(*this);
}

void SlicePrizeView::AnimatePrize()
{
    backgroundAnimator->PlayBackgroundAnimation();
    backgroundAnimator->Object().SetPosition({0.0f, -0.5f, 0.0f});
    // With a bomb finish the middle component becomes 0.5 instead of 0.4.
    const float offset = current_run::FinishType() == FINISH_BOMB ? 0.1f : 0.0f;
    prize::DropIn(*spriteHolder, 0.05f, {0.4f, 0.4f + offset, 0.4f});
}

void SlicePrizeView::Clear()
{
    spriteHolder->SetActive(false);
    backgroundAnimator->StopBackgroundAnimation();
}

Routine SlicePrizeView::StartAnimation(ProgressElement run)
{
    co_await WaitSeconds(0.1f);
    backgroundAnimator->Object().SetLocalPosition({0.0f, 0.0f, -0.1f});
    backgroundRenderer->SetEnabled(true);
    // Alpha goes to zero in the same step that enables the renderer, so the fade starts from
    // nothing.
    backgroundRenderer->color.a = 0.0f;
    float& fill = truckSprite->material->fillAmount;
    // Starts from the step before this level: at 3 of 5 points the fill goes from 0.4 to 0.6. The
    // casts keep the division from truncating to zero.
    fill = float(run.CurrentProgress - 1) / float(run.ProgressPoints);
    co_await tween::Fade(*backgroundRenderer, 1.0f, 1.1f);
    co_await tween::Field(*truckSprite, fill, float(run.CurrentProgress) / float(run.ProgressPoints), 1.2f).Delay(0.5f);
    if (run.CurrentProgress != run.ProgressPoints)
        co_return;
    fill = 2.0f;
    prize::Hop(*spriteHolder, 0.03f, false);
}

void SlicePrizesController::ShowPrizeProgress()
{
    const ProgressElement run = Modules::GameProgressModule->GetSliceProgress();
    Messenger::Send(SliceProgressMessage{run});
    kobbitSprite->material->mainTex = PictureOf(run.KobbitType);
    // PictureOf gives null for a run without a kobbit, and the sprite is then switched off.
    kobbitSprite->SetEnabled(kobbitSprite->material->mainTex != nullptr);
    objectPrizeView->AnimatePrize();

    SceneObject& view = objectPrizeView->Object();
    view.SetParent(&Camera::Main()->Object(), false);
    view.SetLocalPosition({0.0f, 0.0f, 0.5f});
    objectPrizeView->OnMessage(SliceProgressMessage{run});
}

TexturePtr SlicePrizesController::PictureOf(KobbitType kind)
{
    // A negative kind has no picture, so it must not reach the lookup.
    return kind < 0
               ? nullptr
               : GlobalManager::GetModule<VisualDataModule>()->GetSliceKobbitsData().GetKobbitByType(kind).kobbitSprite;
}

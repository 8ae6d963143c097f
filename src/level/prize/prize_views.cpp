/*
 * Runs the glow, the truck and rails silhouettes, and the fill, drop and hop that the prizes
 * share. AnimatePrize sets the picture, and its routine then moves the camera, starts the glow,
 * drops the holder in and calls up the progress layout. LevelProgressMessage moves the fill, and
 * at the last step the end of the fill starts the hops. After Clear the holder is hidden, and the
 * view ignores progress until the next prize.
 */
#include "level/prize/prize_views.hpp"

#include "core/messenger.hpp"
#include "core/modules.hpp"
#include "core/scenes/scenes_module.hpp"
#include "engine/ui/tweens.hpp"
#include "level/camera_object.hpp"

void BaseBackgroundAnimator::PlayBackgroundAnimation()
{
    Place();
    SpriteRenderer& glow = *Object().Get<SpriteRenderer>();
    glow.color = Color{}.WithAlpha(0.0f);
    // A sequence left over from an earlier play would go on writing the alpha against the new
    // fade.
    alphaSequence.Kill();
    alphaSequence = tween::Fade(glow, 1.0f, 3.0f).OnComplete([this, &glow] {
        // The pulse takes the place of the finished fade in alphaSequence, so
        // StopBackgroundAnimation can kill whichever of the two is running.
        alphaSequence =
            Sequence(glow).Append(tween::Fade(glow, 0.6f, 3.0f)).Append(tween::Fade(glow, 1.0f, 3.0f)).Loops(kEndless);
    });
    Object().SetActive(true);
}

void BaseBackgroundAnimator::StopBackgroundAnimation()
{
    Object().SetActive(false);
    alphaSequence.Kill();
}

void BoxBackgroundAnimator::Place()
{
    Object().SetPosition({Vec2(Camera::Main()->Object().Position()), 0.5f});
    Object().SetRotation({});
}

void ObjectPrizeView::ControllerInit()
{
    BasePrizeView::ControllerInit();
    Messenger::Subscribe<LevelProgressMessage>(*this);
}

void ObjectPrizeView::ControllerDestroy()
{
    BasePrizeView::ControllerDestroy();
    Messenger::Unsubscribe<LevelProgressMessage>(*this);
}

void ObjectPrizeView::AnimatePrize(TexturePtr picture)
{
    truckSprite->material->mainTex = std::move(picture);
    StartRoutine(AnimateTruckPrize());
}

Routine ObjectPrizeView::AnimateTruckPrize()
{
    if (!prize::IsInRunner() && CameraObject::Instance)
        CameraObject::Instance->SetNewOriginalPosition({0.0f, 1.34f, -20.92f}, kZero, 17.0f);
    // Comes after the camera call, because BoxBackgroundAnimator reads the camera's position at
    // the moment the glow starts.
    backgroundAnimator->PlayBackgroundAnimation();
    prize::DropIn(*spriteHolder, -0.05f, Vec3{0.2f});
    co_await WaitSeconds(0.4f);
    Messenger::Send(GameLayoutsModuleMessage::For<LevelProgressLayout>(true));
}

void ObjectPrizeView::Clear()
{
    StopAllRoutines();
    spriteHolder->SetActive(false);
    backgroundAnimator->StopBackgroundAnimation();
}

void ObjectPrizeView::OnMessage(const LevelProgressMessage& message)
{
    // The truck and the rails view both hear this message. The one whose holder is hidden has no
    // prize to fill.
    if (!spriteHolder->IsActiveSelf())
        return;
    const Tween fill = prize::Fill(*this, truckSprite->material, message);
    if (message.CurrentProgress == message.TotalProgress)
        fill.OnComplete([this] {
            truckSprite->material->fillAmount = 2.0f;
            prize::Hop(*spriteHolder, 0.05f, true);
        });
}

namespace prize
{
void HideLevelLayouts()
{
    Messenger::Send(GameLayoutsModuleMessage::For<LevelWinLayout>(false));
    Messenger::Send(GameLayoutsModuleMessage::For<BonusStageLayout>(false));
}

bool IsInRunner()
{
    return ScenesModule::IsSceneLoaded(CoreScenes::SawSliceSceneName);
}

Tween Fill(const Referable& owner, const MaterialPtr& material, const LevelProgressMessage& progress, float extra)
{
    const float to = progress.CurrentProgress / progress.TotalProgress + extra;
    // Step 3 of 5 runs from 0.4 to 0.6, plus the extra. The lower limit keeps a report of step 0
    // from starting below zero.
    material->fillAmount = std::max((progress.CurrentProgress - 1.0f) / progress.TotalProgress, 0.0f);
    // A new report replaces a fill that is still waiting or running for the same owner, so two
    // never write to one material.
    tween::Kill(owner);
    return tween::Value(owner, material->fillAmount, to, 1.5f, [material](float fill) { material->fillAmount = fill; })
        .Delay(2.0f);
}

void DropIn(SceneObject& holder, float restY, Vec3 restScale)
{
    // Ends the endless hops of an earlier prize, which would pull against the drop.
    tween::Kill(holder);
    HideLevelLayouts();
    holder.SetPosition({0.0f, 5.0f, 0.0f});
    holder.SetActive(true);
    tween::LocalMove(holder, kUp * restY, 0.5f).With(Ease::InSine);
    tween::Scale(holder, restScale + Vec3{-0.03f, 0.03f, -0.03f}, 0.4f)
        .With(Ease::InSine)
        .OnComplete([&holder, restScale] { tween::Scale(holder, restScale, 0.5f).With(Ease::OutBounce); });
}

void Hop(SceneObject& holder, float height, bool stretchesTwice)
{
    // The current height and scale are taken as the resting ones, so the holder must have settled
    // before this is called.
    const float restY = holder.LocalPosition().y, restScale = holder.LocalScale().y;
    const Sequence hops(holder);
    for (const bool stretches : {true, stretchesTwice})
    {
        hops.Append(tween::ScaleY(holder, restScale + (stretches ? 0.01f : 0.0f), 0.15f))
            .Join(tween::LocalMoveY(holder, restY + height, 0.15f));
        hops.Append(tween::ScaleY(holder, restScale, 0.15f)).Join(tween::LocalMoveY(holder, restY, 0.15f));
    }
    hops.AppendInterval(2.0f).Loops(kEndless);
}
} // namespace prize

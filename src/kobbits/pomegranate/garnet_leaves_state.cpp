/*
 * Peels the rind leaf by leaf with a downward drag. GarnetLeavesState starts one leaf at a time
 * and turns the fruit to it; the leaf polls the pointer, adds the drag to leafState, poses its
 * animation by it and calls back at 1. After the last leaf the whole rind drops and OnComplete
 * runs.
 */
#include "kobbits/pomegranate/garnet_leaves_state.hpp"

#include "app/audio/audio_manager.hpp"
#include "app/haptics/continuous_haptics.hpp"
#include "app/level_messages.hpp"
#include "core/messenger.hpp"
#include "engine/frame.hpp"
#include "engine/tween/tween.hpp"
#include "kobbits/common/pointer.hpp"

void GarnetLeaf::OnUpdate()
{
    if (IsStarted())
        pointer::Poll(*this);
    const Quat above = center->Parent()->Rotation();
    // Wrapping the turn in the parent's rotation makes it a turn about the world's right axis,
    // whichever way the fruit faces. While pressed it goes from -45 degrees on a fresh leaf to 45
    // on a peeled one; on release it eases back to 0.
    const Quat tilt = Inverse(above) * AngleAxis(isPress ? Lerp(-45.0f, 45.0f, leafState) : 0.0f, kRight) * above;
    center->SetLocalRotation(Lerp(center->LocalRotation(), tilt, frame::Delta() * 5.0f));
}

void GarnetLeaf::PointerDown(Vec2 position)
{
    isPress = true;
    lastPosY = position.y;
}

void GarnetLeaf::PointerStay(Vec2 position)
{
    // On a screen 1920 high, 64 pixels down add 0.1. Moving up adds nothing but still updates
    // lastPosY, so the way down counts again.
    if (isPress) // a third of the screen peels a whole leaf
        StateLeafUpdate(std::max(std::exchange(lastPosY, position.y) - position.y, 0.0f) * 3.0f / screen::Height());
}

void GarnetLeaf::StateLeafUpdate(float delta)
{
    AudioManager::PlayLoopAdd(delta * 10.0f);
    ContinuousHaptics::ContinuousHaptic(*this, HapticType::LightImpact, 0.25f, 2);
    leafState = Clamp01(leafState + delta);
    animator->Play(animationStateName, 0, leafState);
    if (leafState >= 1.0f)
        Complete();
}

void GarnetLeaf::Complete()
{
    ContinuousHaptics::StopContinuousHaptic();
    Vibro::Pulse(HapticType::MediumImpact);
    isPress = false;
    // Cleared before the call, so IsStarted() is already false when the next leaf begins.
    std::exchange(onCompleteLeaf, nullptr)();
}

void GarnetLeavesState::ControllerInit()
{
    BaseMonoController::ControllerInit();
    StartLeaf();
}

void GarnetLeavesState::StartLeaf()
{
    GarnetLeaf& leaf = *leaves.at(currentLeaf);
    if (currentLeaf == 0)
        Messenger::Send(StageProgressMessage(startProgress, fullProgress, "Peel it", TutorialLayoutObjectID::swipe));
    else
    {
        tween::Rotate(Object(), kUp * leaf.leafRotation, 0.8f).With(Ease::OutSine);
        AudioManager::PlaySound(SoundName::Rotate);
        Messenger::Send(StageProgressMessage(startProgress + float(currentLeaf) / float(leaves.size()), fullProgress));
    }
    leaf.StartLeafCleaning([this] { NextLeaf(); });
}

void GarnetLeavesState::NextLeaf()
{
    if (++currentLeaf < leaves.size())
        StartLeaf();
    else
        StartRoutine(StateComplete());
}

Routine GarnetLeavesState::StateComplete()
{
    tween::MoveY(*leavesParent, -10.0f, 0.5f).Relative().With(Ease::InSine).OnComplete([this] { DestroyLeaf(); });
    tween::Turn(*leavesParent, kUp * 90.0f, 0.5f).With(Ease::InSine);
    co_await WaitSeconds(0.5f);
    OnComplete();
}

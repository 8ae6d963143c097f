/*
 * Starts the glow and the flight of models together, and on LoadNextLevelMessage stops both, hides
 * the box and clears the shake. It listens for that message from OnWake until OnDestroy.
 */
#include "level/prize/kobbit_box_controller.hpp"

#include "core/messenger.hpp"
#include "level/camera_object.hpp"

void KobbitBoxController::OnWake()
{
    Messenger::Subscribe<LoadNextLevelMessage>(*this);
}

void KobbitBoxController::OnDestroy()
{
    Messenger::Unsubscribe<LoadNextLevelMessage>(*this);
}

void KobbitBoxController::AnimateKobbitFlyToBox(KobbitType kobbitType)
{
    if (!prize::IsInRunner())
        CameraObject::Instance->RevertOriginalPositions();
    backgroundAnimator->PlayBackgroundAnimation();
    kobbitFlyToBoxAnimator->AnimateKobbitFlyToBox(kobbitType);
}

void KobbitBoxController::OnMessage(const LoadNextLevelMessage&)
{
    backgroundAnimator->StopBackgroundAnimation();
    // A flight still waiting between two spawns would otherwise go on adding models to a hidden
    // box.
    kobbitFlyToBoxAnimator->StopAllRoutines();
    kobbitBox->SetActive(false);
    boxShakeAnimator->Clear();
}

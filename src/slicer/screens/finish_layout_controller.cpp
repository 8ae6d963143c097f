/*
 * Replaces the progress screen with what follows a won run. With the meta game off it opens the
 * runner's complete screen and stops there. Otherwise it stands the prize before the camera, opens
 * the level progress screen and sends the box's progress. The prize controller is looked up at
 * init and may be absent, in which case only the prize is left out.
 */
#include "slicer/screens/finish_layout_controller.hpp"

#include "app/corvanel/corvanel.hpp"
#include "core/layouts/layout_events.hpp"
#include "core/messenger.hpp"
#include "level/prize/meta_prizes_controller.hpp"
#include "slicer/current_run.hpp"
#include "slicer/slicer_camera.hpp"

void FinishLayoutController::ControllerInit()
{
    BaseController::ControllerInit();
    metaPrizesController = FindComponent<MetaPrizesController>();
    if (metaPrizesController)
        metaPrizesController->ControllerInit();
}

void FinishLayoutController::ControllerDestroy()
{
    BaseController::ControllerDestroy();
    if (metaPrizesController)
        metaPrizesController->ControllerDestroy();
}

void FinishLayoutController::ShowFinishLayouts()
{
    LayoutEvents::SendSetLayoutActiveEvent(Layouts::SLICE_PROGRESS_LAYOUT, false);
    if (!Corvanel::remoteConfig.metaEnabled)
        return LayoutEvents::SendSetLayoutActiveEvent(Layouts::SLICE_COMPLETE_LAYOUT, true);
    if (metaPrizesController)
        ShowPrizeBeforeCamera();
    LayoutEvents::SendSetLayoutActiveEvent(Layouts::LEVEL_PROGRESS_LAYOUT, true);
    Messenger::Send(BoxProgressAfter(current_run::Number()));
}

void FinishLayoutController::ShowPrizeBeforeCamera()
{
    SceneObject& camera = Camera::Main()->Object();
    // Paused before the move, since the module goes on updating the camera, and the chase would
    // pull it back.
    camera.Get<SlicerCamera>()->SetPause(true);
    camera.SetPosition(camera.Position() - camera.Forward() * 10.0f);

    SceneObject& rig = metaPrizesController->Object();
    rig.SetActive(true);
    metaPrizesController->GenerateMetaPrize(KOBBIT_APPLE);
    metaPrizesController->AnimateBackground();
    // Uses the camera's new position: 10 back and 4 forward puts the prize 6 units behind where
    // the camera stood.
    rig.SetPosition(camera.Position() + camera.Forward() * 4.0f - kUp * 0.2f);
    rig.SetRotation(camera.Rotation());
    // Relative to the present scale, so a second call would shrink the rig again, from 0.6 to
    // 0.36.
    rig.SetLocalScale(rig.LocalScale() * 0.6f);
}

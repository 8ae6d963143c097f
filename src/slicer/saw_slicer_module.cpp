/*
 * Runs one level of the runner from set-up to the end screen. ModuleInit initialises the
 * controllers, builds the track and applies the remote settings; ModuleUpdate then drives the
 * camera, the body or the bomb finish, and the culling. EndSliceMessage moves the run on, either
 * into the bomb finish or to an end screen after a delay. currentState decides who is updated, and
 * finishLayoutController exists only between init and teardown.
 */
#include "slicer/saw_slicer_module.hpp"

#include "app/corvanel/corvanel.hpp"
#include "app/haptics/vibro.hpp"
#include "app/services/ads_module.hpp"
#include "app/services/analytics_module.hpp"
#include "app/services/request_shower.hpp"
#include "app/services/tamble_app.hpp"
#include "core/global_manager.hpp"
#include "core/messenger.hpp"
#include "core/waiter_module.hpp"
#include "engine/frame.hpp"
#include "engine/physics/physics.hpp"
#include "slicer/body/slice_finish_controller.hpp"
#include "slicer/body/slice_gameplay_controller.hpp"
#include "slicer/current_run.hpp"
#include "slicer/prize/slice_prizes_controller.hpp"
#include "slicer/screens/saw_slice_menu_module.hpp"
#include "slicer/slice_color_scheme.hpp"
#include "slicer/track/slice_objects_builder.hpp"
#include "slicer/visual_data_module.hpp"

namespace
{
constexpr float kUsualPhysicsStep = 0.02f;

// A shorter step cannot keep up with the frames, and with a longer one the body would skip over the track.
constexpr float kShortestPhysicsStep = 0.004f, kLongestPhysicsStep = 0.05f;
} // namespace

void SawSlicerModule::ModuleInit()
{
    BaseMonoModule::ModuleInit();
    AdsModule::HideBanner();
    currentState = STATE_GAMEPLAY;
    Messenger::Subscribe<EndSliceMessage>(*this);
    GlobalManager::AddModule(sawSliceMenuModule, false, true);
    GlobalManager::AddModule(visualDataModule, false, true);
    slicerCamera->ControllerInit();
    slicerController->ControllerInit();
    sliceObjectsBuilder->ControllerInit();
    sliceFinishController->ControllerInit();
    sliceColorSchemeSwitcherController->ControllerInit();
    // Creating the optional also marks the module as initialised, which ModuleDestroy checks.
    finishLayoutController.emplace().ControllerInit();

    slicerCamera->SetTransformTarget(*slicerController->cameraTarget);
    slicerCamera->SetConstraints({1.0f, 0.0f, 0.0f});
    sliceObjectsBuilder->BuildObjects();
    StartRoutine(PrepareKobbitsCulling());
    AnalyticsModule::LogLevelStarted(current_run::Levels());

    const RemoteGameConfig& config = Corvanel::remoteConfig;
    // Zero or less counts as not configured and gives 0.02. Other values are clamped: 0.001
    // becomes 0.004, and 0.1 becomes 0.05.
    frame::SetPhysicsStep(config.fixedTimeStep > 0.0f
                              ? Clamp(config.fixedTimeStep, kShortestPhysicsStep, kLongestPhysicsStep)
                              : kUsualPhysicsStep);
    physics::SetGravity({0.0f, -3.27f, 0.0f});
    const int interval = config.sliceColorInterval;
    // The test for zero avoids a division by zero. With an interval of 5, user levels 0 to 4 get
    // scheme 0 and 5 to 9 get scheme 1.
    sliceColorSchemeSwitcherController->SetColorScheme(interval == 0 ? 0
                                                                     : current_run::Levels().UserLevel() / interval);

    RequestShower::TryShowRequest();
    AdsModule::ShowInterstitial(TambleApp::AD_INTERSTITIAL_LEVEL_STARTED);
}

// Shows what is near at once, instead of one thing a frame.
Routine SawSlicerModule::PrepareKobbitsCulling()
{
    co_await NextFrame();
    sliceObjectsBuilder->PrepareKobbitsCulling(*slicerCamera);
    sliceObjectsBuilder->PrepareChunkCulling();
    // The passes are repeated within a single frame; whatever they leave over is picked up by the
    // single pass in each ModuleUpdate.
    for (int i = 0; i < 20; ++i)
        sliceObjectsBuilder->UpdateKobbitsCulling(*slicerCamera);
    for (int i = 0; i < 5; ++i)
        sliceObjectsBuilder->UpdateChunksCulling(*slicerCamera);
}

void SawSlicerModule::ModuleUpdate()
{
    // The camera goes first, so it works from where the body was left before this frame's
    // controller update.
    slicerCamera->ControllerUpdate();
    if (currentState == STATE_BOMB_FINISH)
        sliceFinishController->ControllerUpdate();
    else
        slicerController->ControllerUpdate();
    // Culling follows the camera's update, so that it tests against the new view.
    sliceObjectsBuilder->UpdateChunksCulling(*slicerCamera);
    sliceObjectsBuilder->UpdateKobbitsCulling(*slicerCamera);
}

void SawSlicerModule::ModuleDestroy()
{
    // Empty before init and after a teardown, so a second call, or one without an init, does
    // nothing.
    if (!finishLayoutController)
        return;
    BaseMonoModule::ModuleDestroy();
    Messenger::Unsubscribe<EndSliceMessage>(*this);
    GlobalManager::DestroyModule(sawSliceMenuModule);
    GlobalManager::DestroyModule(visualDataModule);
    slicerController->ControllerDestroy();
    slicerCamera->ControllerDestroy();
    sliceColorSchemeSwitcherController->ControllerDestroy();
    sliceFinishController->ControllerDestroy();
    finishLayoutController->ControllerDestroy();
    finishLayoutController.reset(); // which also drops a pending end screen
    // The step is a setting of the engine and would otherwise outlast this scene.
    frame::SetPhysicsStep(kUsualPhysicsStep);
}

void SawSlicerModule::OnMessage(const EndSliceMessage& message)
{
    // A message that comes after the end is dropped, or it would schedule another end screen.
    if (slicerController->HasEnded())
        return;
    // A bomb level sends two kinds of message: without LastStep it opens the bomb finish, and with
    // LastStep it ends the run, provided that finish is under way.
    if (message.SliceFinishType == FINISH_BOMB && !message.LastStep)
        StartBombFinish();
    else if (message.SliceFinishType == FINISH_BOMB && currentState == STATE_BOMB_FINISH)
    {
        slicerController->EndRun();
        Vibro::Pulse(HapticType::Success);
        ShowEndAfter(1.5f);
    }
    else // also a bomb level whose track has only a finish line, off which the body would otherwise run on
    {
        // ModuleUpdate must keep driving slicerController past the line, so the state goes back to
        // gameplay even if a bomb finish had begun.
        currentState = STATE_GAMEPLAY;
        slicerController->RunFinishState(false);
        ShowEndAfter(3.0f);
    }
}

void SawSlicerModule::StartBombFinish()
{
    // Sets the state and tests the old one in a single step, so a repeated message cannot start
    // the finish twice.
    if (std::exchange(currentState, STATE_BOMB_FINISH) == STATE_BOMB_FINISH)
        return;
    slicerController->RunFinishState(true);
    sliceFinishController->RunFinishState();
    slicerCamera->SetConstraints(kZero);
    // Offset and rotation belong together. A yaw of 307.48 equals -52.52 degrees, close to the
    // -52.8 that points from this offset back to its origin; move one and the other has to follow.
    slicerCamera->SetOffset({10.0f, 2.0f, -7.59f});
    slicerCamera->SetRotation({11.3f, 307.48f, 0.0f});
}

void SawSlicerModule::ShowEndAfter(float seconds)
{
    const auto show = [this] {
        finishLayoutController->ShowFinishLayouts();
        if (slicePrizesController && !Corvanel::remoteConfig.metaEnabled)
            slicePrizesController->ShowPrizeProgress();
    };
    // The wait is tied to finishLayoutController, not to the module. That is why show can use the
    // optional without testing it: once it is reset, the callback no longer runs.
    WaiterModule::WaitSeconds(*finishLayoutController, show, seconds);
}

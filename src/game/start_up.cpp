/*
 * Brings the game from its first scene to its first level. The loader's bar and its polling
 * routine race to create the persistent controller object, and AppModulesInit can create it too;
 * whoever is first wins. Creating it runs GameMainModule, which sets up the core modules, adds the
 * state machine and loads the current level. From then on that object passes updates and
 * destruction to the core.
 */
#include "game/start_up.hpp"

#include "app/corvanel/corvanel.hpp"
#include "app/services/ads_module.hpp"
#include "art/widgets.hpp"
#include "core/game_state_events.hpp"
#include "core/global_manager.hpp"
#include "engine/ui/tweens.hpp"
#include "game/game_states_module.hpp"
#include "game/rundle_core.hpp"

namespace
{
// Only one ever exists. Says whether this call made it.
bool CreateAppController()
{
    if (FindObject(AppModulesInit::APP_CONTROLLER_NAME))
        return false;
    SceneObject& object = SceneObject::Create(AppModulesInit::APP_CONTROLLER_NAME);
    // The object is named and made persistent before ModuleInit, because that call looks for it by
    // name and ends by loading a level.
    object.MakePersistent();
    object.Add<GameMainModule>().ModuleInit();
    return true;
}
} // namespace

void GameMainModule::ModuleInit()
{
    BaseMonoModule::ModuleInit();
    RundleCore::CoreInit();
    GlobalManager::CreateModule<GameStatesModule>(false, true);
    // This comes last, so the state machine is already listening when the level is loaded.
    RundleCore::RunCurrentGameSate();
}

void GameMainModule::OnUpdate()
{
    RundleCore::CoreUpdate();
}

void GameMainModule::OnDestroy()
{
    RundleCore::CoreDestroy();
}

void AppModulesInit::OnStart()
{
    if (!CreateAppController())
        Destroy(*this);
}

void LoaderController::OnStart()
{
    loaderBar->SetValue(0.0f);
    // The bar fills over waitInterval, 5 seconds by default, which is also the longest wait for
    // the kit.
    loaderTween = tween::Slide(*loaderBar, 1.0f, waitInterval).OwnedBy(*this).OnComplete([this] { LoadGameModules(); });
    StartRoutine(LoadTamble());
}

Routine LoaderController::LoadTamble()
{
    // Ends once the bar holds exactly 1, whether the tween filled it or the lines below did.
    while (loaderBar->Value() != 1.0f)
    {
        co_await WaitSeconds(tambleCheckInterval);
        if (!Corvanel::initialized)
            continue;
        console::Info("Kit initialized");
        LoadGameModules();
        // The tween is stopped first, or it would go on writing its own values over the full bar.
        loaderTween.Kill();
        loaderBar->SetValue(1.0f);
    }
}

void LoaderController::LoadGameModules()
{
    // The bar can fill while LoadTamble is waiting, and both then arrive here. The flag is set by
    // the first call, even if the controller already exists, and the ads start only if this call
    // made the controller.
    if (!std::exchange(alreadyInitialized, true) && CreateAppController())
        AdsModule::ModuleInit();
}

void SplashModule::ModuleInit()
{
    BaseMonoModule::ModuleInit();
    GameStateEvents::SendEnterGameplayStateEvent();
}

void TestScript::OnWake()
{
    const std::pair<const char*, void (*)()> actions[] = {
        {"LoadSplash", GameStateEvents::SendEnterSplashStateEvent},
        {"Load menu", GameStateEvents::SendEnterMenuStateEvent},
        {"Load gameplay", GameStateEvents::SendEnterGameplayStateEvent},
        {"Deinit Core", RundleCore::CoreDestroy},
    };
    SceneObject& canvas = widgets::CreateCanvas("TestButtons", 200);
    // Dividing by the scale factor keeps the buttons at 200 by 50 on screen whatever the canvas
    // scale.
    const Vec2 size = Vec2{200.0f, 50.0f} / Canvas::ScaleFactor();
    Placement placement{.anchor = {0.0f, 1.0f}, .size = size, .pivot = {0.0f, 1.0f}};
    for (const auto& [caption, action] : actions)
    {
        placement.at.y -= size.y;
        widgets::TextButton(canvas, caption, caption, ButtonLook::Tool, placement).onClick.Add(*this, action);
    }
}

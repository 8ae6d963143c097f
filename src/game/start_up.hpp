// From the first scene to the first level.
#pragma once

#include "core/module.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/controls.hpp"

// The root of the modules, on the persistent "AppController" object.
class GameMainModule : public BaseMonoModule
{
public:
    void ModuleInit() override;

private:
    void OnUpdate() override;
    void OnDestroy() override;
};

// Starts the modules from a scene without a loader, and so without ads.
class AppModulesInit : public Component
{
public:
    static constexpr const char* APP_CONTROLLER_NAME = "AppController";

private:
    void OnStart() override;
};

// Fills the bar, and starts the modules when the SDK layer is ready or the bar is full, whichever is first.
class LoaderController : public BaseMonoController
{
public:
    Ref<Slider> loaderBar;
    float waitInterval = 5.0f;
    float tambleCheckInterval = 0.2f;

private:
    void OnStart() override;
    Routine LoadTamble();
    void LoadGameModules();

    Tween loaderTween;
    bool alreadyInitialized = false;
};

// The splash state passes straight on to the gameplay state.
class SplashModule : public BaseMonoModule
{
public:
    void ModuleInit() override;
};

// Four debug buttons that change state. No scene holds it.
class TestScript : public Component
{
    void OnWake() override;
};

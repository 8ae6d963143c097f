// Hooks for an animated change of scene. No scene has one yet.
#pragma once

#include "core/module.hpp"

class SceneTransitionView : public BaseMonoController
{
public:
    void PlayTransitionInAnimation() {}

    void PlayTransitionOutAnimation(const std::function<void()>&) {}
};

class SceneTransitionController : public Component
{};

// The derived loaders add nothing of their own, so a change here reaches them all.
class BaseSceneLoader : public BaseController
{
public:
    virtual void SceneTransitionIn();
    virtual void SceneTransitionOut(const std::function<void()>& onComplete);

    // Set as the transition in starts, before its animation, and cleared as the transition out
    // starts.
    bool IsLoaded = false;
    // Optional: without a view, the callback of the transition out runs at once.
    Ref<SceneTransitionView> sceneTransitionView;
};

class GameplaySceneLoader : public BaseSceneLoader
{};

class MainMenuSceneLoader : public BaseSceneLoader
{};

class SplashSceneLoader : public BaseSceneLoader
{};

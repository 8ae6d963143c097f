#pragma once

#include "core/module.hpp"

// One load is in flight at a time, and the latest request wins.
class ScenesLoaderController : public BaseController
{
public:
    // The load handler captures this, so it must not outlive the controller.
    ~ScenesLoaderController() override;

    // Replaces the action set before. It is kept after a load, so a later load runs it again
    // unless another is set.
    void OnComplete(std::function<void()> onComplete) { onLoaderActionComplete = std::move(onComplete); }

    void LoadSceneByString(const std::string& sceneName);

private:
    void OnEngineSceneLoadComplete(const std::string& sceneName);

    std::function<void()> onLoaderActionComplete;
    // 0 while no handler is registered; overlapping requests share one.
    int _handler = 0;
};

class ScenesModule : public BaseModule
{
public:
    static bool IsSceneLoaded(std::string_view sceneName) { return GetActiveSceneName() == sceneName; }

    static const std::string& GetActiveSceneName();

    ScenesLoaderController& GetScenesLoader() { return scenesLoader; }

private:
    ScenesLoaderController scenesLoader;
};

#include "core/scenes/scenes_module.hpp"

#include "core/logger.hpp"
#include "engine/scene/scenes.hpp"

#include <fmt/core.h>

ScenesLoaderController::~ScenesLoaderController()
{
    if (_handler)
        scenes::RemoveLoadedHandler(_handler);
}

void ScenesLoaderController::LoadSceneByString(const std::string& sceneName)
{
    ChannelLogger::Log(LoggerChannels::CHANNEL_INITIALIZATION,
                       fmt::format("Scene Unload: {0}, starting loading scene {1}", scenes::ActiveName(), sceneName));
    if (!_handler)
        _handler = scenes::AddLoadedHandler([this](const std::string& name) { OnEngineSceneLoadComplete(name); });
    scenes::Load(sceneName);
}

void ScenesLoaderController::OnEngineSceneLoadComplete(const std::string& sceneName)
{
    ChannelLogger::Log(LoggerChannels::CHANNEL_INITIALIZATION, "Scene Loaded: " + sceneName);
    if (scenes::IsLoading())
        return; // the scene asked for another as it woke, and the action belongs to that one
    scenes::RemoveLoadedHandler(std::exchange(_handler, 0));
    if (const auto action = onLoaderActionComplete) // a copy, since it may ask for the next load
        action();
}

const std::string& ScenesModule::GetActiveSceneName()
{
    return scenes::ActiveName();
}

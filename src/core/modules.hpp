/*
 * Gives shared handles to core modules, and the scene names, without pulling in the modules' own
 * headers.
 */
#pragma once

#include "engine/scene/ref.hpp"

class InputModule;
class CoreLoopModule;
class DataModule;
class GameProgressModule;

// Shortcuts to four core modules, set once at start-up.
struct Modules
{
    // The leading :: is needed because each member has the same name as its type, and would hide
    // it.
    static inline Ref<::InputModule> InputModule;
    static inline Ref<::CoreLoopModule> CoreLoopModule;
    static inline Ref<::DataModule> DataModule;
    static inline Ref<::GameProgressModule> GameProgressModule;
};

namespace CoreScenes
{
inline constexpr const char* SplashSceneName = "Loader";
inline constexpr const char* GameplaySceneName = "Banana";
inline constexpr const char* MetaGameSceneName = "MetaGameplay";
inline constexpr const char* SawSliceSceneName = "SliceScene";
} // namespace CoreScenes

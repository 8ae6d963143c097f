// Holders for a game that wants to name its scenes and modules at run time. This one does not.
#pragma once

#include "core/module.hpp"

struct CoreModules
{
    static inline Ref<IModule> SplashModule;
    static inline Ref<IModule> GameProcessModule;
};

struct CoreConfiguration
{
    static inline std::string splashSceneName;
    static inline std::string menuSceneName;
    static inline Ref<IModule> gameProcessModule;
    static inline Ref<IModule> mainMenuModule;
    static inline Ref<IModule> splashModule;
};

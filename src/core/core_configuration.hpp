// Holders for a game that wants to name its scenes and modules at run time. This one does not.
#pragma once

#include "core/module.hpp"

struct CoreModules
{
    static Ref<IModule> SplashModule;
    static Ref<IModule> GameProcessModule;
};

struct CoreConfiguration
{
    static std::string splashSceneName;
    static std::string menuSceneName;
    static Ref<IModule> gameProcessModule;
    static Ref<IModule> mainMenuModule;
    static Ref<IModule> splashModule;
};

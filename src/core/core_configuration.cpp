/*
 * Defines the static members declared in the header; the strings start empty and the handles refer
 * to nothing.
 */
#include "core/core_configuration.hpp"

Ref<IModule> CoreModules::SplashModule;
Ref<IModule> CoreModules::GameProcessModule;

std::string CoreConfiguration::splashSceneName;
std::string CoreConfiguration::menuSceneName;
Ref<IModule> CoreConfiguration::gameProcessModule;
Ref<IModule> CoreConfiguration::mainMenuModule;
Ref<IModule> CoreConfiguration::splashModule;

#pragma once

#include "core/module.hpp"

// The module of the gameplay scene: it starts the menus, then the level.
class GameProcessModule : public BaseMonoModule
{
public:
    void ModuleInit() override;
    void ModuleDestroy() override;

private:
    Ref<IModule> mapObject;
    Ref<IModule> mapModule;
    Ref<IModule> mainMenuModule;
    bool _isDestroyed = false;
};

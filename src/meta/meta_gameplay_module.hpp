#pragma once

#include "core/module.hpp"

class MetaMenuModule;
class MovementController;

// The meta scene's module: it creates the menus and starts the convoy.
class MetaGameplayModule : public BaseMonoModule
{
public:
    void ModuleInit() override;
    void ModuleDestroy() override;

    Ref<MovementController> movementController;

private:
    Ref<MetaMenuModule> metaMenuModule;
};

/*
 * Declares the module that owns the meta scene's MenuLayoutController and keeps a reference to the
 * container and to each screen between ModuleInit and ModuleDestroy.
 */
#pragma once

#include "core/layouts/layout_controller.hpp"

class DebugLayout;
class MetaPlayLayout;
class RoadIsBlockedLayout;
class SettingsLayout;
class ShopLayout;
class TapToPlayLayout;
class YouDontHaveACarLayout;

// Registers the meta scene's screens, so that they can be shown and hidden by name.
class MetaMenuModule : public BaseModule
{
public:
    static constexpr const char* kContainerName = "MetaMenu";

    void ModuleInit() override;
    void ModuleDestroy() override;

private:
    // Owned by the module, whereas a Ref below is only a link to a scene object and does not keep
    // it alive.
    std::unique_ptr<MenuLayoutController> layoutsController;
    Ref<SceneObject> container;
    Ref<DebugLayout> debugLayout;
    Ref<MetaPlayLayout> metaPlayLayout;
    Ref<ShopLayout> shopLayout;
    Ref<TapToPlayLayout> tapToPlayLayout;
    Ref<SettingsLayout> settingsLayout;
    Ref<RoadIsBlockedLayout> roadIsBlockedLayout;
    Ref<YouDontHaveACarLayout> youDontHaveACarLayout;
};

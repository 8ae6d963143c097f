/*
 * Holds the controller that owns the layout registry, along with a typed reference to each layout.
 * ModuleInit fills everything in, and other code reaches a layout by name through GetLayout.
 */
#pragma once

#include "core/layouts/layout_controller.hpp"

class DebugLayout;
class HandLayout;
class MainMenuLayout;
class MetaPrizeLayout;
class RateAppLayout;
class ResetLevelLayout;
class SendFeedbackLayout;
class SettingsLayout;
class StageComplementLayout;
class TrailLayout;

// Registers the gameplay scene's menu layouts, which are the children of its "MainMenu" object.
class MainMenuModule : public BaseModule
{
public:
    void ModuleInit() override;
    void ModuleDestroy() override;

    // Valid only after ModuleInit, because the controller pointer is null until then.
    Ref<BaseLayout> GetLayout(std::string_view layoutName) const { return layoutsController->GetLayout(layoutName); }

private:
    // The layout's type is deduced from the field, so the two cannot disagree. The full layout
    // classes are needed only where this is called, which lets the header do with forward
    // declarations.
    template <class Layout>
    void Create(Ref<Layout>& field, std::string_view name)
    {
        field = layoutsController->CreateLayout<Layout>(*container, name);
    }

    void DelayInit();

    std::unique_ptr<MenuLayoutController> layoutsController;
    Ref<SceneObject> container;
    Ref<MainMenuLayout> mainMenu;
    Ref<HandLayout> handLayout;
    Ref<DebugLayout> debugLayout;
    Ref<MetaPrizeLayout> metaPrizeLayout;
    Ref<ResetLevelLayout> resetLevelLayout;
    Ref<StageComplementLayout> stageComplementLayout;
    Ref<TrailLayout> trailLayout;
    Ref<SettingsLayout> settingsLayout;
    Ref<RateAppLayout> rateAppLayout;
    Ref<SendFeedbackLayout> sendFeedbackLayout;
};

#pragma once

#include "app/level_messages.hpp"
#include "core/layouts/base_layout.hpp"

// Switches the gameplay scene's in-level layouts by class, at once and without a fade. It is not in the registry, and
// lives and dies with its object. Fill `_layouts` before it wakes.
class GameLayoutsModule : public BaseMonoModule
{
public:
    void OnMessage(const GameLayoutsModuleMessage& message);

    std::vector<Ref<BaseLayout>> _layouts;

private:
    void OnWake() override;
    void OnDestroy() override;
};

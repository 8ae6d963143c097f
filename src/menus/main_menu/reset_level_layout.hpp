#pragma once

#include "app/level_messages.hpp"
#include "core/layouts/base_layout.hpp"
#include "engine/ui/controls.hpp"

// The lost-level screen, up from a fail until the replay.
class ResetLevelLayout : public BaseLayout
{
public:
    void LayoutInit() override;
    void ControllerDestroy() override;
    void OnTransitionIn() override;
    void OnTransitionOut(Response request) override;

    void OnMessage(const FailLevelMessage&);
    void OnMessage(const ReplayLevelMessage&);

    Ref<Image> _redXImage;
    Ref<Button> _resetButton;

private:
    static void OnClickReplay();
    void Pulse();

    Sequence _sequence;
};

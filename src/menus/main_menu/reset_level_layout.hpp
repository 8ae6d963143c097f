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

    void OnMessage(const ReplayLevelMessage&) { Hide(); }

    // A lost level can also be skipped or left, and the cross must not stay over what follows.
    void OnMessage(const LevelCompleteMessage&) { Hide(); }

    void OnMessage(const UserLevelMessage&) { Hide(); }

    Ref<Image> _redXImage;
    Ref<Button> _resetButton;

private:
    static void OnClickReplay();
    static void Hide();
    void Pulse();

    Sequence _sequence;
};

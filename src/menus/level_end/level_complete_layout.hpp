#pragma once

#include "app/level_messages.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/controls.hpp"

// A panel of replay, previous and next that fades in at a level's end. Its object needs a CanvasGroup. No scene holds
// one: its buttons stay live while it is invisible.
class LevelCompleteLayout : public Component
{
public:
    void OnMessage(const LevelCompleteMessage&) { Activate(); }

    void OnMessage(const ReplayLevelMessage&) { Deactivate(); }

    void OnMessage(const LoadNextLevelMessage&) { Deactivate(); }

    void OnMessage(const LoadPreviousLevelMessage&) { Deactivate(); }

    Ref<Button> replayButton, prevLevelButton, nextLevelButton;

private:
    void OnWake() override;
    void OnDestroy() override;

    void Activate() { FadeTo(0.5f, 2.0f); }

    void Deactivate() { FadeTo(0.0f, 0.5f); }

    void FadeTo(float alpha, float seconds);

    static void OnButtonReplayClick();
    static void OnButtonPrevLevelClick();
    static void OnButtonNextLevelClick();

    Tween activeTween;
};

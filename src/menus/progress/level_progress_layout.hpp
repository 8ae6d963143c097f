#pragma once

#include "app/level_messages.hpp"
#include "core/layouts/base_layout.hpp"
#include "engine/ui/controls.hpp"

class LevelStageIndicator;
class TapBoxController;

// Counts up how full the prize box is after a level, and leads on to the next level or to the prize.
class LevelProgressLayout : public BaseLayout
{
public:
    static constexpr float ElementAppearTime = 0.3f;

    void OnMessage(const LevelProgressMessage& message);
    void OnMessage(const UserLevelMessage& message);

    // The developers' panel can load another level in place, and the box must not open over it.
    void OnMessage(const LoadNextLevelMessage&) { CancelPendingSteps(); }

    void OnMessage(const LoadPreviousLevelMessage&) { CancelPendingSteps(); }

    Ref<Text> _upperTextUpper; // the level's number
    Ref<Text> _upperTextLower;
    Ref<Text> _centerUpperText; // for a full box
    Ref<Text> _centerText;      // the percentage
    Ref<Button> _bottomButton;
    Ref<Text> _tapABoxText;
    Ref<LevelStageIndicator> _levelStageIndicator;
    Ref<TapBoxController> _tapBoxController;

private:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    bool IsBoxFull() const { return currentProgress >= totalProgress; }

    void Reset();
    void CancelPendingSteps();
    void StartAnimation();
    void ShowLevelNumber(int level);
    void FinishCount(float share);
    void ShowMetaPrize();
    void OnBottomButtonClick();

    int currentProgress = 0;
    int totalProgress = 0;
    int _lastCounted = 0;
    Sequence _sequence;
    Tween _textTween;
    Tween _automaticContinue;
};

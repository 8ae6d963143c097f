/*
 * Declares a layout whose controls are public references and whose private flags remember what has
 * already happened, so that a repeated message does not repeat its effect.
 */
#pragma once

#include "core/layouts/base_layout.hpp"
#include "engine/ui/controls.hpp"
#include "slicer/slice_messages.hpp"

class RewardedVideoButton;

// The run's HUD: the level's bar, the bomb finish's prompts, and three buttons that go when the run starts.
class SliceProgressLayout : public BaseLayout
{
public:
    void LayoutInit() override;
    void ControllerDestroy() override;

    void OnMessage(const StartSliceMessage&);
    void OnMessage(const SliceLevelProgressMessage& message);
    void OnMessage(const TapTapProgressMessage& message);
    void OnMessage(const SliceExplodeMessage&);

    Ref<Text> levelText;
    Ref<Slider> _progressSlider;
    Ref<Image> _fillImage;
    Color _gameplayColor, _completeColor;
    Ref<CanvasGroup> _tapTapGroup;
    Ref<Slider> _tapTapSlider;
    Ref<Text> _tapAndHoldText, _tapToExplodeText;
    Ref<Button> _homeButton, _settingsButton;
    Ref<RewardedVideoButton> _skipButton;

private:
    void OnHomeButtonClick();
    void OnSkipLevelClick();
    Routine ShowPrompts();

    bool _supportButtonsDisabled = false;
    bool _progressIsFull = false;
    // Set once the bar has been given its gameplay colour.
    bool _isStart = false;
    // Whether the last hold message had a progress of zero or more.
    bool _isShowTap = false;
    bool _isExplode = false;
    // Held so that a later message can kill them while they run; the layout's other tweens are
    // started and let go.
    Tween _levelProgressSeq, _tapToExplodeSeq;
};

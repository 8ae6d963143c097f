// The runner's own screens for the end of a run.
#pragma once

#include "core/layouts/base_layout.hpp"
#include "engine/ui/controls.hpp"
#include "slicer/slice_messages.hpp"

class LevelStageIndicator;

// For a win with the meta game off: how far the player is through this run of runner levels.
class SliceCompleteLayout : public BaseLayout
{
public:
    void LayoutInit() override;
    void OnTransitionIn() override;
    void ControllerDestroy() override;

    void OnMessage(const SliceProgressMessage& message);

    Ref<LevelStageIndicator> levelStageIndicator;
    Ref<Text> percentText, bigPercentText;
    Ref<Image> fruitImage;
    Ref<Text> levelText, completeText;
    Ref<Button> doneButton; // its first child is its text
};

class SliceFailedLayout : public BaseLayout
{
public:
    void LayoutInit() override;
    void ControllerDestroy() override;

    Ref<Text> levelText;
    Ref<Button> doneButton;

private:
    static void OnDoneButtonClick();
};

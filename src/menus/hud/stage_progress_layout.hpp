#pragma once

#include "core/layouts/base_layout.hpp"
#include "menus/common/rewarded_video_button.hpp"
#include "menus/tutorials/tutorial_layout_object.hpp"

// The HUD of every mini-game. It hears its messages while hidden too, and keeps the banner up for the whole scene.
class StageProrgessLayout : public BaseLayout
{
public:
    void OnMessage(const StageProgressMessage& message);
    void OnMessage(const UserLevelMessage&);
    void OnMessage(const FailLevelMessage&);

    Ref<Slider> _slider;
    Ref<Button> _homeButton, _settingsButton;
    Ref<RewardedVideoButton> _skipButton;
    Ref<Text> _sliderText, _bottomText;
    std::vector<Ref<TutorialLayoutObject>> _tutorials;
    Vec2 _covered; // canvas units from the top and the bottom edge, which the level's camera keeps clear

private:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void ShowTutorial(TutorialLayoutObjectID id);
    void OnHomeButtonClick();
    void OnSettingsButtonClick();
    void OnSkipLevelClick();

    Sequence _sequence;
    Ref<TutorialLayoutObject> _currentTutorialLayouObject;
};

// Gives a stage bar the message's range, and hides its fill while there is no progress. The value is the caller's.
void FitStageSlider(Slider& slider, const StageProgressMessage& message);

// The pieces that screens share, beyond the plain kit of art/widgets.hpp.
#pragma once

#include "art/widgets.hpp"
#include "menus/common/rewarded_video_button.hpp"

// A child that fills the parent and is inactive, so that a layout added to it wakes only once it is whole.
SceneObject& AddScreen(SceneObject& parent, std::string name);

// Orange with a beating video mark while an ad is ready, grey with a spinner while none is. The first child is the
// label or the icon; the button's own scale and alpha are left to its screen.
RewardedVideoButton& BuildRewardedButton(SceneObject& parent, std::string name, std::string text, Placement placement);
RewardedVideoButton& BuildRewardedButton(SceneObject& parent, std::string name, Icon icon, Placement placement);

// The green "Try again" of a lost level, with a replay mark before its label.
Button& BuildRetryButton(SceneObject& parent, std::string name, Placement placement);

// Gives a button the squeeze of a ButtonScaleAnimator. Not for one whose scale its screen animates.
Button& WithSqueeze(Button& button);

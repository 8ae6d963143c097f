// The screens that more than one scene holds. Each function adds an inactive child to the parent, named as the layout
// is registered; the scene's menu module does the registering.
#pragma once

#include "menus/prize/meta_prize_layout.hpp"
#include "menus/progress/level_progress_layout.hpp"
#include "menus/rate/rate_app_layout.hpp"
#include "menus/rate/send_feedback_layout.hpp"
#include "menus/settings/settings_layout.hpp"

// With its strip and the TapBoxController. It subscribes when it wakes, so wake it once before its first message.
LevelProgressLayout& BuildLevelProgressLayout(SceneObject& parent);
MetaPrizeLayout& BuildMetaPrizeLayout(SceneObject& parent);
RateAppLayout& BuildRateAppLayout(SceneObject& parent);
SendFeedbackLayout& BuildSendFeedbackLayout(SceneObject& parent);
SettingsLayout& BuildSettingsLayout(SceneObject& parent);

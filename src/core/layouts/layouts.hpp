/*
 * Holds the fade time and the layout names shared by those who register layouts and those who send
 * events. A name is compared as text, so its spelling and capitals must match the scene object
 * that CreateLayout looks for.
 */
#pragma once

// The names that layouts are registered under, which are also the names of their objects.
namespace Layouts
{
// The length of one fade. A swap runs two in a row, out and then in, so it takes 0.5 + 0.5 = 1.0.
inline constexpr float TRANSITION_BETWEEN_LAYOUTS = 0.5f;

// The one text here without the "Layout" ending.
inline constexpr const char* MAIN_MENU_CONTAINER = "MainMenu";
inline constexpr const char* MAIN_MENU_LAYOUT = "MainMenuLayout";
inline constexpr const char* HAND_LAYOUT = "HandLayout";
inline constexpr const char* DEBUG_LAYOUT = "DebugLayout";
inline constexpr const char* META_PRIZE_LAYOUT = "MetaPrizeLayout";
inline constexpr const char* RESET_LEVEL_LAYOUT = "ResetLevelLayout";
inline constexpr const char* STAGE_COMPLEMENT_LAYOUT = "StageComplementLayout";
inline constexpr const char* LEVEL_PROGRESS_LAYOUT = "LevelProgressLayout";
inline constexpr const char* TRAIL_LAYOUT = "TrailLayout";
inline constexpr const char* RATE_APP_LAYOUT = "RateAppLayout";
// The text has a capital B in "FeedBack", which a lookup must repeat.
inline constexpr const char* SEND_FEEDBACK_LAYOUT = "SendFeedBackLayout";
// The text differs from the constant's name: it has "Layout" at the end and no "Meta".
inline constexpr const char* META_TAP_TO_PLAY = "TapToPlayLayout";
inline constexpr const char* META_PLAY_LAYOUT = "MetaPlayLayout";
inline constexpr const char* SHOP_LAYOUT = "ShopLayout";
inline constexpr const char* SETTINGS_LAYOUT = "SettingsLayout";
inline constexpr const char* ROAD_IS_BLOCKED_LAYOUT = "RoadIsBlockedLayout";
inline constexpr const char* YOU_DONT_HAVE_A_CAR_LAYOUT = "YouDontHaveACarLayout";
inline constexpr const char* SLICE_PROGRESS_LAYOUT = "SliceProgressLayout";
inline constexpr const char* SLICE_START_LAYOUT = "SliceStartLayout";
inline constexpr const char* SLICE_COMPLETE_LAYOUT = "SliceCompleteLayout";
inline constexpr const char* SLICE_FAILED_LAYOUT = "SliceFailedLayout";
inline constexpr const char* SLICE_DEBUG_MENU_LAYOUT = "SliceDebugMenuLayout";
} // namespace Layouts

/*
 * Gives compile-time names to ad placements, plus one notification switch. AdsModule takes a
 * placement as a std::string, to which these pointers convert at the call. Names for interstitials
 * and for rewarded ads share one type, so the compiler does not notice when one is handed to the
 * wrong method; the prefix is what tells them apart.
 */
#pragma once

// The publisher kit's constants. A placement says where in the game an ad is asked for.
namespace TambleApp
{
// Being constexpr, it is settled at build time and cannot be switched while the game runs.
inline constexpr bool notificationsEnabled = false;

inline constexpr const char* AD_INTERSTITIAL = "ad_interstitial";
inline constexpr const char* AD_INTERSTITIAL_LEVEL_STARTED = "ad_interstitial_level_started";
inline constexpr const char* AD_INTERSTITIAL_LEVEL_COMPLETED = "ad_interstitial_level_completed";
inline constexpr const char* AD_INTERSTITIAL_LEVEL_FAILED = "ad_interstitial_level_failed";
inline constexpr const char* AD_INTERSTITIAL_LEVEL_RESTART = "ad_interstitial_level_restart";
inline constexpr const char* AD_INTERSTITIAL_STAGE_STARTED = "ad_interstitial_stage_started";
inline constexpr const char* AD_INTERSTITIAL_STAGE_COMPLETED = "ad_interstitial_stage_completed";
inline constexpr const char* AD_INTERSTITIAL_BETWEEN_STAGES = "ad_interstitial_between_stages";

// These are plain pointers: compare them by content, for instance as std::string, since == between
// two of them compares addresses.
inline constexpr const char* AD_REWARDED = "ad_rewarded";
inline constexpr const char* AD_REWARDED_SKIP_LEVEL = "ad_rewarded_skip_level";
inline constexpr const char* AD_REWARDED_CLAIM_CHARACTER = "ad_rewarded_claim_character";
inline constexpr const char* AD_REWARDED_CLAIM_CAR = "ad_rewarded_claim_car";
inline constexpr const char* AD_REWARDED_CLAIM_RAILS = "ad_rewarded_claim_rails";
// The same three claims come again with _shop and _meta, so that they can be told from the plain
// ones.
inline constexpr const char* AD_REWARDED_CLAIM_CHARACTER_SHOP = "ad_rewarded_claim_character_shop";
inline constexpr const char* AD_REWARDED_CLAIM_CAR_SHOP = "ad_rewarded_claim_car_shop";
inline constexpr const char* AD_REWARDED_CLAIM_RAILS_SHOP = "ad_rewarded_claim_rails_shop";
inline constexpr const char* AD_REWARDED_CLAIM_CHARACTER_META = "ad_rewarded_claim_character_meta";
inline constexpr const char* AD_REWARDED_CLAIM_CAR_META = "ad_rewarded_claim_car_meta";
inline constexpr const char* AD_REWARDED_CLAIM_RAILS_META = "ad_rewarded_claim_rails_meta";
inline constexpr const char* AD_REWARDED_CLAIM_CAR_META_W = "ad_rewarded_claim_car_meta_w";
inline constexpr const char* AD_REWARDED_CLAIM_KOBBIT = "ad_rewarded_claim_kobbit";
inline constexpr const char* AD_REWARDED_RESTART = "ad_rewarded_restart";
inline constexpr const char* AD_REWARDED_PLAY_BONUS_STAGE = "ad_rewarded_play_bonus_stage";
} // namespace TambleApp

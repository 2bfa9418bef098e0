#pragma once

/// The names under which screens tell each other of changes. Only two carry a payload.
namespace msg {

/// With a `LayerParam` whose value is the signed change.
inline constexpr const char* kUpdateDiamond = "msg_update_diamond";
inline constexpr const char* kUpdateStars = "msg_update_stars";
inline constexpr const char* kLanguageChange = "msg_language_change";
inline constexpr const char* kThemeChange = "msg_theme_change";
inline constexpr const char* kChallengeFinish = "msg_challenge_finish";
/// The event's package became ready, or will not.
inline constexpr const char* kEventDownloaded = "msg_event_msg_downloaded";
inline constexpr const char* kEventDotRefresh = "msg_event_dot_refresh";
/// With a `LayerParam` whose node is the collected badge.
inline constexpr const char* kEventBadgeGet = "msg_event_badge_get";
inline constexpr const char* kBadgeCollectAni = "msg_badge_collect_ani";
inline constexpr const char* kPreloadNotes = "msg_preload_notes";
inline constexpr const char* kEnterBackground = "msg_enter_background";
inline constexpr const char* kEnterForeground = "msg_enter_foreground";

}  // namespace msg

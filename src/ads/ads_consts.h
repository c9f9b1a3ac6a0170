// The names that the game and the remote ad configuration agree on.
#pragma once

namespace AdsConsts {

inline constexpr const char* SCREEN_OUT_OF_MOVE = "out_of_move";
inline constexpr const char* SCREEN_RETRY_WITH_BOOSTER = "retry_with_booster";
inline constexpr const char* SCREEN_START_WITH_BOOSTER_AFTER_LOSE = "start_with_booster_lose";
inline constexpr const char* SCREEN_START_WITH_BOOSTER_SELECT_LEVEL = "start_with_booster_select_level";
inline constexpr const char* SCREEN_LOSE = "lose";
inline constexpr const char* SCREEN_WIN = "complete";
inline constexpr const char* SCREEN_CLOSE_GAME_COMPLETE = "close_game_complete";
inline constexpr const char* SCREEN_CLOSE_GAME_OVER = "close_game_over";
inline constexpr const char* SCREEN_LOST_FOCUS = "lost_focus";
inline constexpr const char* SCREEN_BOTTOM = "bottom";
inline constexpr const char* SCREEN_OBJECTIVE = "objective";
// Followed by "daily_gift" or by an event's name.
inline constexpr const char* SCREEN_DOUBLE_REWARD_PREFIX = "double_reward_";

inline constexpr const char* TYPE_BANNER = "banner";
inline constexpr const char* TYPE_INTERSTITIAL = "interstitial";
inline constexpr const char* TYPE_REWARDED = "rewarded";

inline constexpr const char* NETWORK_MARVO = "marvo";
inline constexpr const char* NETWORK_FENWA = "fenwa";
inline constexpr const char* NETWORK_KESTRO = "kestro";

// The banner covers this much of the canvas's bottom edge; screens keep their buttons above it.
inline constexpr float kBannerHeight = 64;

} // namespace AdsConsts

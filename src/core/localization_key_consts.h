/*
 * Gives compile-time names to lookup texts, so that a mistyped name fails to build, where a
 * mistyped text would only show at run time. The constants are inline arrays, which lets many
 * sources include them and share one definition. A lookup uses the text and not the constant's
 * name: a constant can be renamed freely, but a changed text needs the same change in the tables.
 */
#pragma once

/// The terms of the string tables that the code refers to by name.
namespace LocalizationKeyConsts {

inline constexpr char LEVEL_SAVE_FLUMOS[] = "m_level_save_flumos";
inline constexpr char LEVEL_SAVE_SQUIRRELS[] = "m_level_save_squirrels";
inline constexpr char LEVEL_SAVE_SNAILS[] = "m_level_save_snails";
// Spelled without the middle t, unlike the event terms below. A term has to match letter for
// letter, so copy the text instead of retyping it.
inline constexpr char LEVEL_COLLECT_CHESNUT[] = "m_level_collect_chesnuts";
inline constexpr char LEVEL_DEFEAT_FOX[] = "m_level_defeat_fox";
inline constexpr char LEVEL_TITLE[] = "m_level";
inline constexpr char EVENT_END_IN[] = "m_event_end_in";
inline constexpr char DAY[] = "m_day";
inline constexpr char DAILY_GIFT_MESSAGE[] = "m_daily_mess";
inline constexpr char FOR[] = "for";
inline constexpr char EVENT_END_MESSAGE[] = "event_end_mess";
// Three families start here, event_reward_, event_des_ and event_scroller_des_, with the same six
// endings from save_babies to unlock_level. A further ending belongs in all three to keep them
// level.
inline constexpr char EVENT_REWARD_SAVE_BABIES[] = "event_reward_save_babies";
inline constexpr char EVENT_REWARD_SAVE_SQUIRRELS[] = "event_reward_save_squirrels";
inline constexpr char EVENT_REWARD_COLLECT_CHESTNUT[] = "event_reward_collect_chestnuts";
inline constexpr char EVENT_REWARD_COLLECT_STARS[] = "event_reward_collect_stars";
inline constexpr char EVENT_REWARD_LEVEL_RUSH[] = "event_reward_level_rush";
inline constexpr char EVENT_REWARD_UNLOCK_LEVEL[] = "event_reward_unlock_level";
inline constexpr char EVENT_DES_SAVE_BABIES[] = "event_des_save_babies";
inline constexpr char EVENT_DES_SAVE_SQUIRRELS[] = "event_des_save_squirrels";
inline constexpr char EVENT_DES_COLLECT_CHESTNUTS[] = "event_des_collect_chestnuts";
inline constexpr char EVENT_DES_COLLECT_STARS[] = "event_des_collect_stars";
inline constexpr char EVENT_DES_LEVEL_RUSH[] = "event_des_level_rush";
inline constexpr char EVENT_DES_UNLOCK_LEVEL[] = "event_des_unlock_level";
inline constexpr char EVENT_SCROLLER_DES_SAVE_BABIES[] = "event_scroller_des_save_babies";
inline constexpr char EVENT_SCROLLER_DES_SAVE_SQUIRRELS[] = "event_scroller_des_save_squirrels";
inline constexpr char EVENT_SCROLLER_DES_COLLECT_CHESTNUTS[] = "event_scroller_des_collect_chestnuts";
inline constexpr char EVENT_SCROLLER_DES_COLLECT_STARS[] = "event_scroller_des_collect_stars";
inline constexpr char EVENT_SCROLLER_DES_LEVEL_RUSH[] = "event_scroller_des_level_rush";
inline constexpr char EVENT_SCROLLER_DES_UNLOCK_LEVEL[] = "event_scroller_des_unlock_level";
inline constexpr char BUTTON_NEXT[] = "ig_next_btn";
inline constexpr char BUTTON_CLAIM[] = "btn_claim";
inline constexpr char WIN_TUTORIAL_CLICK_CLAIM[] = "win_tut_click_claim";
inline constexpr char WIN_TUTORIAL_CLICK_NEXT[] = "win_tut_click_next";
inline constexpr char STREAK_LOSE_MESSAGE[] = "streak_quit_des";
inline constexpr char STREAK_WINS[] = "streak_wins";
inline constexpr char STREAK_BUY_MOVE_DES[] = "streak_buy_moves_des";
inline constexpr char MORE_MOVES_DES[] = "more_moves_des";
inline constexpr char PURCHASED_MESS[] = "m_purchased_mess";
inline constexpr char REMOVE_ADS[] = "m_remove_ads";
// The part before the slash belongs to the term, here and in the two Fonts entries, so it must be
// passed whole.
inline constexpr char TUT_USE_BOOSTER[] = "Tutorial/tut_use_booster";
inline constexpr char RETRY_WITH_A[] = "retry_with_a";
inline constexpr char START_WITH_A[] = "start_with_a";
inline constexpr char FREE_BOOSTER[] = "free_booster";
inline constexpr char NORMAL_FONT[] = "Fonts/NormalFont";
inline constexpr char LIGHT_FONT[] = "Fonts/LightFont";
inline constexpr char FREE[] = "free";

} // namespace LocalizationKeyConsts

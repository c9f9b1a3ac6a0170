#pragma once

/// The preference keys of the offer scripts, and the script names, which are also the types of their packs.
namespace IAPScriptConst {

inline constexpr char SAVE_ACTIVED_IAP_SCRIPT_IDS[] = "actived_iap_script_ids";
inline constexpr char SAVE_ENDED_IAP_SCRIPT_IDS[] = "ended_iap_script_ids";

inline constexpr char SCRIPT_NAME_SALE_OFF_1[] = "sale_off_1";
inline constexpr char SCRIPT_NAME_SALE_OFF_2[] = "sale_off_2";
inline constexpr char SCRIPT_NAME_REMOVE_ADS[] = "remove_ad";
inline constexpr char SCRIPT_NAME_OUT_OF_MOVE[] = "out_of_move";
inline constexpr char SCRIPT_NAME_OUT_OF_COIN[] = "out_of_coin";
inline constexpr char SCRIPT_NAME_OUT_OF_BOOSTERS[] = "out_of_booster";
inline constexpr char SCRIPT_NAME_COLLECT_PIGGY_BANK[] = "collect_piggy_bank";
inline constexpr char SCRIPT_NAME_RENEW_MONEY_TREE[] = "renew_money_tree";

} // namespace IAPScriptConst

/*
 * Holds the strings under which game events are reported, so that callers do not each spell them
 * out. The value is what counts outside this code: a constant can be renamed freely, but a changed
 * string is a different event to whoever reads the data. Names and values often differ in word
 * order, number or suffix, so search by value when tracing an event back to code.
 */
#pragma once

/// The event names that the analytics backend knows. Dashboards depend on them, odd spellings included.
namespace duskline::DV_Events {

inline constexpr char LEVEL_START[] = "level_start";
inline constexpr char LEVEL_COMPLETE[] = "level_complete";
inline constexpr char LEVEL_FAIL[] = "level_fail";
inline constexpr char BOSS_RUSH_COMPLETE[] = "boss_rush_complete";
inline constexpr char BOSS_RUSH_FAIL[] = "boss_rush_fail";
inline constexpr char BOSS_RUSH_START[] = "boss_rush_start";
inline constexpr char INVENTORY_CLICK[] = "inventory_click";
inline constexpr char STORE_CLICK[] = "store_click";
// Here the value puts the object first and the action second, the reverse of the constant. The
// other EQUIP, UPGRADE and BUY names do the same.
inline constexpr char EQUIP_GUN[] = "gun_equip";
inline constexpr char UPGRADE_GUN[] = "gun_upgrade";
inline constexpr char GUN_SKIN_PURCHASE[] = "gun_skin_purchase";
inline constexpr char GUN_SKIN_SELECT[] = "gun_skin_select";
inline constexpr char LIGHT_GUN_TAB_OPEN[] = "light_gun_tab_open";
inline constexpr char HEAVY_GUN_TAB_OPEN[] = "heavy_gun_tab_open";
// The values shorten BUTTON to btn, while inventory_click and store_click have no such part.
inline constexpr char WAYFARERS_BUTTON_CLICK[] = "wayfarers_btn_click";
inline constexpr char UPGRADE_WAYFARER[] = "wayfarer_upgrade";
inline constexpr char EQUIP_WAYFARER[] = "wayfarer_equip";
inline constexpr char BUY_MEDKIT[] = "medkit_buy";
inline constexpr char BUY_DRONE[] = "drone_buy";
// This spelling also appears in granade_used; changing either would split its counts between two
// events.
inline constexpr char BUY_GRANADE[] = "granade_buy";
inline constexpr char EQUIP_HELMET[] = "helmet_equip";
inline constexpr char EQUIP_VEST[] = "vest_equip";
inline constexpr char EQUIP_BOOTS[] = "boots_equip";
inline constexpr char GEAR_RECYCLE[] = "gear_recycle";
inline constexpr char MERGE_BUTTON_CLICK[] = "merge_btn_click";
// The one value here in the form item_merged, where the pattern of its neighbours would suggest
// item_merge.
inline constexpr char MERGE_ITEM[] = "item_merged";
inline constexpr char UPGRADE_HELMET[] = "helmet_upgrade";
inline constexpr char UPGRADE_VEST[] = "vest_upgrade";
inline constexpr char UPGRADE_BOOTS[] = "boots_upgrade";
inline constexpr char HEAVY_GUN_SWITCH_IN_GAME[] = "in_game_heavy_gun_switch";
inline constexpr char LIGHT_GUN_SWITCH_IN_GAME[] = "in_game_light_gun_switch";
inline constexpr char MEDKIT_USED[] = "medkit_used";
inline constexpr char DRONE_USED[] = "drone_used";
inline constexpr char GRANADE_USED[] = "granade_used";
// The next three values begin with this whole string, so a filter by prefix would count them as
// well; match it exactly.
inline constexpr char STORE_PURCHASE[] = "store_purchase";
inline constexpr char STORE_PURCHASE_SUCCESS[] = "store_purchase_success";
inline constexpr char STORE_PURCHASE_FAIL[] = "store_purchase_fail";
inline constexpr char STORE_PURCHASE_FREE[] = "store_purchase_free";
inline constexpr char GOLD_PLUS_BUTTON_CLICK[] = "gold_plus_btn_click";
inline constexpr char MONEY_PLUS_BUTTON_CLICK[] = "money_plus_btn_click";
inline constexpr char SETTINGS_BUTTON_CLICK[] = "settings_btn_click";
inline constexpr char HOME_BUTTON_CLICK[] = "home_btn_click";
inline constexpr char DISCORD_BUTTON_CLICK[] = "discord_btn_click";
inline constexpr char DAY_START[] = "day_start";
inline constexpr char ACHIEVEMENT_COMPLETE[] = "achievement_complete";
inline constexpr char REVIVE_USE[] = "revive_use";
inline constexpr char CHEST_TIMER_START[] = "chest_timer_start";
inline constexpr char CHEST_OPEN_FREE[] = "chest_open_free";
inline constexpr char CHEST_OPEN_GOLD[] = "chest_open_gold";
inline constexpr char CHEST_LOSE[] = "chest_lose";
inline constexpr char WAYFARER_LUCK_START[] = "wayfarer_luck_start";
inline constexpr char WAYFARER_LUCK_RESTART[] = "wayfarer_luck_restart";
// Separate from gun_upgrade and gun_upgrade_rv, so a total of gun upgrades may have to combine
// several names.
inline constexpr char GUN_UPGRADE_WITH_GOLD[] = "gun_upgrade_gold";
// The value ends in _rv and says timer, neither of which the constant shows. The next two also
// have the suffix only in their values.
inline constexpr char CHEST_TIME_REDUCTION[] = "chest_timer_reduction_rv";
inline constexpr char CHEST_BOOST[] = "chest_boost_rv";
inline constexpr char TRIAL_AUTO_COMPLETE[] = "trial_auto_complete_rv";
// Plural in both name and value, unlike wayfarer_luck_restart above, which is a different event.
inline constexpr char WAYFARERS_LUCK_RESTART_RV[] = "wayfarers_luck_restart_rv";
inline constexpr char GUN_UPGRADE_RV[] = "gun_upgrade_rv";
// The value has an extra word, player, and shares only its first word with revive_use.
inline constexpr char REVIVE_RV[] = "revive_player_rv";
inline constexpr char DAILY_DEAL_RV[] = "daily_deal_rv";
inline constexpr char GUN_ASCEND[] = "gun_ascend";
inline constexpr char REWARD_RECEIVED[] = "reward_received";

}  // namespace duskline::DV_Events

// The icons of the live events, the piggy bank and the money tree.
#include "map/hud/map_gui_manager.h"

#include "core/const.h"
#include "core/remote_config/remote_config_manager.h"
#include "economy/money_tree/money_tree_configures.h"
#include "economy/piggy_bank/piggy_bank_configures.h"
#include "economy/widgets/gui_special_event_icon.h"
#include "events/event_remote_configures.h"
#include "events/icons/gui_event_icon.h"

namespace {

// None leaves the icon's times untouched; the other two call Configure, with its last argument
// false for Bare and true for Described.
enum class Countdown { None, Bare, Described };

using ConfigureIcon = void (MapGUIManager::*)(bool canShow, double startTime, double duration);
// ConfigureEventIcon calls the method paired with a name and HideAllEventIcons walks the same
// names, so a new timed event needs one row here to take part in both. The piggy bank and the
// money tree stay out because their methods take only canShow, which does not fit ConfigureIcon.
constexpr std::pair<std::string_view, ConfigureIcon> kEventIcons[] = {
    {Const::RM_EVENT_NAME_LEVEL_RUSH, &MapGUIManager::ConfigureLevelRushEventIcon},
    {Const::RM_EVENT_NAME_SAVE_BABY, &MapGUIManager::ConfigureSaveFlumoEventIcon},
    {Const::RM_EVENT_NAME_HOT_STREAK, &MapGUIManager::ConfigureStreakIcon},
    {Const::RM_EVENT_NAME_UNLOCK_LEVEL, &MapGUIManager::ConfigureUnlockLevelEventIcon},
    {Const::RM_EVENT_NAME_COLLECT_CHESTNUTS, &MapGUIManager::ConfigureCollectChestnutEventIcon},
    {Const::RM_EVENT_NAME_COLLECT_STARS, &MapGUIManager::ConfigureCollectStarEventIcon},
    {Const::RM_EVENT_NAME_SAVE_SQUIRRELS, &MapGUIManager::ConfigureSaveSquirrelsEventIcon},
    {Const::RM_EVENT_NAME_TREASURE_HUNT, &MapGUIManager::ConfigureTreasureHuntEventIcon},
    {Const::RM_EVENT_NAME_CLIMB_TREE, &MapGUIManager::ConfigureClimbTreeEventIcon},
    {Const::RM_EVENT_NAME_TOURNAMENT, &MapGUIManager::ConfigureTournamentEventIcon},
};

// The node is switched in both cases, but the times are passed on only when the icon is shown, so
// hiding an icon does not reconfigure it.
void ShowIcon(Ref<GUIEventIcon> icon, bool canShow, double startTime, double duration, Countdown countdown) {
    icon->GetNode().SetActive(canShow);
    if (canShow && countdown != Countdown::None)
        icon->Configure(startTime, duration, countdown == Countdown::Described);
}

} // namespace

void MapGUIManager::HideAllEventIcons() {
    for (const auto& [name, configure] : kEventIcons)
        HideIconEvent(name);
    // With false, the conditions in these two methods stop before they ask whether the bank is
    // open or the tree has data, so both icons are hidden whatever the configuration holds.
    ConfigurePiggyBankEventIcon(false);
    ConfigureMoneyTreeEventIcon(false);
}

// A name found neither in the table nor in the two comparisons after it changes nothing. The piggy
// bank and the money tree drop the times, since they take what they show from the remote
// configuration.
void MapGUIManager::ConfigureEventIcon(bool canShow, std::string_view eventName, double startTime, double duration) {
    for (const auto& [name, configure] : kEventIcons)
        if (name == eventName)
            (this->*configure)(canShow, startTime, duration);
    if (eventName == Const::RM_EVENT_NAME_PIGGY_BANK)
        ConfigurePiggyBankEventIcon(canShow);
    else if (eventName == Const::RM_EVENT_NAME_MONEY_TREE)
        ConfigureMoneyTreeEventIcon(canShow);
}

void MapGUIManager::ConfigureLevelRushEventIcon(bool canShow, double startTime, double duration) {
    ShowIcon(levelRushIcon, canShow, startTime, duration, Countdown::Described);
}

// Reached through RM_EVENT_NAME_SAVE_BABY: the event name, this method and the icon's field use
// different words for one event.
void MapGUIManager::ConfigureSaveFlumoEventIcon(bool canShow, double startTime, double duration) {
    ShowIcon(eventSaveIcon, canShow, startTime, duration, Countdown::Described);
}

void MapGUIManager::ConfigureStreakIcon(bool canShow, double startTime, double duration) {
    ShowIcon(eventStreakIcon, canShow, startTime, duration, Countdown::Described);
}

// The times are accepted only so that the method fits the table; Countdown::None drops them.
void MapGUIManager::ConfigureUnlockLevelEventIcon(bool canShow, double startTime, double duration) {
    ShowIcon(unlockLevelIcon, canShow, startTime, duration, Countdown::None);
}

void MapGUIManager::ConfigureCollectChestnutEventIcon(bool canShow, double startTime, double duration) {
    ShowIcon(collectChestnutIcon, canShow, startTime, duration, Countdown::Described);
}

void MapGUIManager::ConfigureCollectStarEventIcon(bool canShow, double startTime, double duration) {
    ShowIcon(collectStarsIcon, canShow, startTime, duration, Countdown::Described);
}

void MapGUIManager::ConfigureSaveSquirrelsEventIcon(bool canShow, double startTime, double duration) {
    ShowIcon(saveSquirrelsIcon, canShow, startTime, duration, Countdown::Described);
}

void MapGUIManager::ConfigureTreasureHuntEventIcon(bool canShow, double startTime, double duration) {
    ShowIcon(treasureHuntIcon, canShow, startTime, duration, Countdown::Bare);
}

void MapGUIManager::ConfigureClimbTreeEventIcon(bool canShow, double startTime, double duration) {
    ShowIcon(climbTreeIcon, canShow, startTime, duration, Countdown::Bare);
}

void MapGUIManager::ConfigureTournamentEventIcon(bool canShow, double startTime, double duration) {
    ShowIcon(tournamentIcon, canShow, startTime, duration, Countdown::Bare);
}

void MapGUIManager::ConfigurePiggyBankEventIcon(bool canShow) {
    using enum GUISpecialEventIcon::State;
    const PiggyBankConfigures& bank = RemoteConfigManager::Instance().PiggyBank();
    // SetActive returns the node, so one expression both applies the result and tests it. A closed
    // bank hides the icon even when the caller allows it.
    if (!piggyBankIcon->GetNode().SetActive(canShow && bank.IsOpen()).IsActiveSelf())
        return;
    // A full bank shows a word in place of its amount; one that holds 120 and is not full shows
    // "120".
    if (bank.IsFull())
        piggyBankIcon->Configure(REACH_GOAL, "Full", 0);
    else
        piggyBankIcon->Configure(NORMAL, std::to_string(bank.Content()), 0);
}

void MapGUIManager::ConfigureMoneyTreeEventIcon(bool canShow) {
    using enum GUISpecialEventIcon::State;
    const MoneyTreeConfigures& tree = RemoteConfigManager::Instance().MoneyTree();
    // The data is tested first, so the state is asked for only once there is data.
    if (!moneyTreeIcon->GetNode().SetActive(canShow && tree.currentData).IsActiveSelf())
        return;
    // A new state needs its own case here, or the icon stays visible with its previous look. Only
    // the waiting state hands seconds to the icon.
    switch (tree.GetState()) {
    case MoneyTree_State::LOCKED:
        return moneyTreeIcon->Configure(NORMAL, "Start Money Tree", 0);
    case MoneyTree_State::CAN_COLLECT:
        return moneyTreeIcon->Configure(REACH_GOAL, "Harvest", 0);
    case MoneyTree_State::WAITING_COLLECT:
        return moneyTreeIcon->Configure(WAITING, "", MoneyTreeConfigures::SecondsToNextDay());
    }
}

// The popups that a visit to the map may open with: update, connection, daily gift and the scripted offer.
#include "map/map_controller.h"

#include "core/const.h"
#include "core/logger.h"
#include "core/persistence/data_manager.h"
#include "core/persistence/player_pref_consts.h"
#include "core/persistence/player_pref_utils.h"
#include "core/remote_config/records/app_configures.h"
#include "core/remote_config/remote_config_manager.h"
#include "core/utils.h"
#include "economy/daily_gift/daily_gift_manager.h"
#include "economy/money_tree/money_tree_configures.h"
#include "economy/offers/gui_sale_off_icon.h"
#include "economy/offers/gui_special_offer_popup.h"
#include "economy/offers/iap_script_const.h"
#include "economy/offers/iap_scripts_manager.h"
#include "economy/packs/iap_pack_configures.h"
#include "economy/piggy_bank/gui_piggy_bank_popup.h"
#include "economy/remove_ads/remove_ads_gui_popup.h"
#include "economy/triggers/action_trigger_manager.h"
#include "events/owed_rewards.h"
#include "map/dotted_version.h"
#include "map/hud/popup_queue.h"
#include "platform/build_settings.h"
#include "platform/clock.h"
#include "ui/global/internet_checker.h"
#include "ui/popups/gui_no_connection_popup.h"

using namespace IAPScriptConst;
using namespace PlayerPrefConsts;

namespace {

// The values of SAVE_FIRST_TIME_WIN_LEVEL01_RECEIVE_GIFT.
constexpr int kFirstGiftReceived = 1;
// Written once the dates have been moved, so that the move happens a single time.
constexpr int kDailyGiftsRestarted = 2;

std::string Describe(const IAPScript& script) {
    // A script may have no triggers, and front() of an empty vector is undefined, so an empty
    // trigger stands in for the log.
    const ActionTrigger trigger = script.actionTriggers.empty() ? ActionTrigger{} : script.actionTriggers.front();
    return fmt::format("{} | Priority: {} | TAName: {} | TAValue: {} | RefId: {}", script.name, script.priority,
                       trigger.key, trigger.value, script.refId);
}

// The gift that came with the first win must not use up today's, so both dates move to yesterday.
void RestartDailyGiftsAfterFirstWin() {
    if (PlayerPrefUtils::GetInt(SAVE_FIRST_TIME_WIN_LEVEL01_RECEIVE_GIFT) != kFirstGiftReceived)
        return;
    // Dates that are missing or cannot be parsed end the attempt and leave the saved values as
    // they are.
    const auto firstDay = Platform::DateTime::Parse(PlayerPrefUtils::GetString(Const::DAILY_FIRST_DAY));
    const auto lastReceived = Platform::DateTime::Parse(PlayerPrefUtils::GetString(Const::DAILY_LAST_RECEIVED_DAY));
    // A difference of 1 goes on, one of 2 returns. The marker then stays at 1, so the question is
    // asked again at the next check.
    if (!firstDay || !lastReceived || Zorvik::Utils::GetDifferenceDayBetween(*firstDay, *lastReceived) > 1)
        return;
    const std::string yesterday = Platform::GetClock().LocalNow().AddDays(-1).ToString();
    PlayerPrefUtils::SetString(Const::DAILY_FIRST_DAY, yesterday);
    PlayerPrefUtils::SetString(Const::DAILY_LAST_RECEIVED_DAY, yesterday);
    // Goes into the same save as the two dates. Stored apart, a game closed in between could move
    // them a second time.
    PlayerPrefUtils::SetInt(SAVE_FIRST_TIME_WIN_LEVEL01_RECEIVE_GIFT, kDailyGiftsRestarted);
    PlayerPrefUtils::Save();
}

} // namespace

void MapController::HandleUpdateVersion() {
    // Asks once per session: OnDestroy clears the flag when the player leaves the map.
    if (!DataManager::FirstTimeOpenMapSession())
        return;
    // Below zero means that the installed version is older than the configured one, zero that they
    // are equal.
    const auto order =
        CompareVersions(Platform::ApplicationVersion(), RemoteConfigManager::Instance().UpdateVersion().lastestVersion);
    // Set while the player is expected to come back with the update. Only an exact match earns the
    // rewards; an older or a newer version just ends the waiting.
    if (PlayerPrefUtils::GetBool(SAVE_WAITING_FOR_UPDATING_VERSION)) {
        if (order == 0) {
            // Their popup ends the waiting, in the save that pays them.
            HandleUpdateRewards();
        } else {
            PlayerPrefUtils::SetBool(SAVE_WAITING_FOR_UPDATING_VERSION, false);
            PlayerPrefUtils::Save();
        }
    }
    // Independent of the waiting above: a player who returns without the update loses the waiting
    // mark and is asked again.
    if (order < 0)
        Popups().AddPopup(Const::POPUP_UPDATE_VERSION);
}

void MapController::HandleUpdateRewards() {
    Popups().AddPopup(Const::POPUP_UPDATE_VERSION_REWARDS);
}

void MapController::CheckInternet() {
    // Without a checker in the scene nothing is known about the connection, and no popup opens.
    if (const Ref<InternetChecker> checker = InternetChecker::instance(); checker && !checker->InternetChecking())
        GUINoConnectionPopup::Open();
}

void MapController::CheckDailyGift() {
    // An owed gift is paid first, then the dates may be moved, and only then does UpdateDailyGift
    // decide whether one is due today.
    OwedRewards::Pay(OwedRewards::Debt::DailyGift);
    RestartDailyGiftsAfterFirstWin();
    if (const Ref<DailyGiftManager> gifts = DailyGiftManager::instance(); gifts && gifts->UpdateDailyGift())
        Popups().AddPopup(Const::POPUP_DAILY_REWARDS);
}

void MapController::ConfigureSpecialPopupsByScenario() {
    // Refreshed before the scripts are looked up, so that their triggers are judged by the present
    // state of the game.
    ActionTriggerManager::Instance().UpdateGameProperties();
    // The order matters between equal priorities, where the earlier type wins.
    std::vector<std::string_view> types{SCRIPT_NAME_COLLECT_PIGGY_BANK, SCRIPT_NAME_RENEW_MONEY_TREE,
                                        SCRIPT_NAME_SALE_OFF_1,         SCRIPT_NAME_SALE_OFF_2,
                                        SCRIPT_NAME_OUT_OF_COIN,        SCRIPT_NAME_OUT_OF_BOOSTERS};
    // Pointless for a player who has already removed the ads. Being last, it loses every tie.
    if (!PlayerPrefUtils::GetBool(PLAYER_REMOVED_ADS))
        types.push_back(SCRIPT_NAME_REMOVE_ADS);

    std::vector<IAPScript> candidates;
    // A type contributes one script at most, and none if nothing is returned for it.
    for (const std::string_view type : types)
        if (const std::optional<IAPScript> script = IAPScriptsManager::Instance().HandleScriptsByType(type)) {
            Logger::d("Available Script: {}", Describe(*script));
            candidates.push_back(*script);
        }
    // Of several with the same priority, this finds the first.
    if (!candidates.empty())
        m_ActivedScript = *std::ranges::min_element(candidates, {}, &IAPScript::priority);
}

void MapController::ShowSpecialPopupsByScenario() {
    if (!m_ActivedScript)
        return;
    // Emptied while it is read, so that a second call during the same visit shows nothing.
    const IAPScript script = *std::exchange(m_ActivedScript, std::nullopt);
    // Activated before the popup is chosen, and therefore also when the script turns out to have
    // no pack below.
    IAPScriptsManager::Instance().ActiveScript(script);
    Logger::d("Active Script: {}", Describe(script));

    // This one and the next need no pack from the script, so they are handled before it is looked
    // up.
    if (script.name == SCRIPT_NAME_COLLECT_PIGGY_BANK) {
        ShowPiggyBankPopup();
        return;
    }
    if (script.name == SCRIPT_NAME_RENEW_MONEY_TREE) {
        ShowMoneyTreeAnnouncementPopup();
        ShowRenewMoneyTreePopup();
        return;
    }
    // From here on the popup sells something, and without a pack there is nothing to put into it.
    const IAPPack_Data* pack = script.Pack();
    if (!pack)
        return;
    if (script.name == SCRIPT_NAME_REMOVE_ADS) {
        Popups().GetScreenByName<Remove_AdsGUIPopup>(Const::POPUP_REMOVE_ADS).Configure(*pack);
        Popups().AddPopup(Const::POPUP_REMOVE_ADS);
    } else {
        GUISpecialOfferPopup::Open(script);
    }
}

void MapController::ShowPiggyBankPopup() {
    GUIPiggyBankPopup::Open();
}

void MapController::ShowMoneyTreeAnnouncementPopup() {
    // The data may be absent, for instance because DoStart configures the money tree only while
    // its event is live.
    if (RemoteConfigManager::Instance().MoneyTree().currentData)
        Popups().AddPopup(Const::POPUP_MONEY_TREE_ANNOUNCEMENT);
}

void MapController::ShowRenewMoneyTreePopup() {
    // Depends on a pack to sell and not on the current data, so it can appear without the
    // announcement, or the other way round.
    if (RemoteConfigManager::Instance().MoneyTree().RenewalPack())
        Popups().AddPopup(Const::POPUP_RENEW_MONEY_TREE);
}

void MapController::ShowMoneyTreePopup() {
    if (RemoteConfigManager::Instance().MoneyTree().currentData)
        Popups().AddPopup(Const::POPUP_MONEY_TREE);
}

void MapController::OnPressedMoneyTreeIcon() {
    // A locked tree leads to the same two popups, in the same order, as the renewal script does;
    // any other state opens the tree.
    if (RemoteConfigManager::Instance().MoneyTree().GetState() == MoneyTree_State::LOCKED) {
        ShowMoneyTreeAnnouncementPopup();
        ShowRenewMoneyTreePopup();
    } else {
        ShowMoneyTreePopup();
    }
}

void MapController::ConfigureSaleOffIcons() {
    // Both start hidden, so an offer that has run out leaves no icon behind.
    for (const Ref<GUISaleOffIcon>& icon : saleOffIcons)
        icon->GetNode().SetActive(false);
    for (const IAPScript& script : IAPScriptsManager::Instance().ActivingScripts())
        if (script.IsSaleOff())
            saleOffIcons[script.name == SCRIPT_NAME_SALE_OFF_1 ? 0 : 1]->Configure(script);
}

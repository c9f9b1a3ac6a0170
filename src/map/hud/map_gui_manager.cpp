/*
 * Links what lies over the map to the global interface: coins, shop, level popup and the way home.
 * Awake registers one manager in the run's state, where instance() finds it. Initialize then shows
 * the balance and connects the signals that keep the coins and the savings icons current. The
 * popup methods hold no state of their own and pass their calls on to the shared popup queue.
 */
#include "map/hud/map_gui_manager.h"

#include "core/audio/sound_manager.h"
#include "core/logger.h"
#include "economy/rewards/rewards.h"
#include "economy/savings_notices.h"
#include "economy/shop/gui_shop_popup.h"
#include "engine/core/run_state.h"
#include "engine/text/text.h"
#include "map/hud/back_to_home.h"
#include "map/hud/popup_queue.h"
#include "map/level_popup/level_select_gui_popup.h"
#include "map/map_controller.h"
#include "map/nodes/level_select_button_spawner.h"
#include "ui/global/internet_checker.h"
#include "ui/global/pause_menu.h"
#include "ui/popups/gui_no_connection_popup.h"

namespace {

struct Current {
    Ref<MapGUIManager> manager;
};

} // namespace

Ref<MapGUIManager> MapGUIManager::instance() {
    return Engine::RunState<Current>().manager;
}

void MapGUIManager::Awake() {
    // A second manager removes its own node, and the first stays registered.
    if (instance())
        GetNode().Destroy();
    else
        Engine::RunState<Current>().manager = this;
}

void MapGUIManager::OnDestroy() {
    // A rejected second manager comes through here too, and must not clear the handler that the
    // first one connected. The global interface may also be gone by now.
    if (instance().Get() != this || !GlobalUIManager::InstanceExists())
        return;
    if (const Ref<PauseMenu> pauseMenu = GlobalUIManager::Instance().pauseMenu)
        pauseMenu->onPressedBack.Clear();
}

void MapGUIManager::Initialize() {
    // The first showing fills m_shownGold and makes no sound; from then on the signal below
    // reports the changes.
    UpdateGold();
    Rewards::Signals().onCoinsChanged.Connect(this, &MapGUIManager::UpdateGold);
    SavingsNotices::Get().onPiggyBankChanged.Connect(this, [this] { ConfigurePiggyBankEventIcon(true); });
    SavingsNotices::Get().onMoneyTreeChanged.Connect(this, [this] { ConfigureMoneyTreeEventIcon(true); });
    GlobalUIManager::Instance().pauseMenu->onPressedBack.Connect(this, &MapGUIManager::HandleOnPressedBack);
}

void MapGUIManager::UpdateGold() {
    const int coins = Rewards::Coins();
    // A rise from 100 to 150 is heard; a fall, or a repeated call with the same balance, is not.
    if (m_shownGold && coins > *m_shownGold)
        SoundManager::Instance().PlayCoinsLanded();
    m_shownGold = coins;
    goldLabel->SetText(std::to_string(coins));
}

void MapGUIManager::ShowGoldShop() {
    if (!InternetChecker::instance()->InternetChecking()) {
        GUINoConnectionPopup::Open();
        return;
    }
    // The shop gets a callback that refreshes the counter. If the signal has already done so, the
    // balance is unchanged and no second sound follows.
    GUIShopPopup::Open(WhileAlive([this] { UpdateGold(); }));
}

void MapGUIManager::OpenSelectLevelPopup(int level) {
    const Ref<LevelSelectButtonSpawner> spawner = MapController::instance()->LevelSpawner();
    // Levels count from 1, so 0 is turned away along with those past the end.
    if (level < 1 || level > spawner->LevelCount())
        return;
    // Level 1 is at index 0. The access is unchecked, so the list needs an entry for every level
    // up to LevelCount().
    const TargetOnMap& target = spawner->TargetDataList()[static_cast<std::size_t>(level - 1)];
    // The popup gets its target before it is queued, so it cannot appear with the one from an
    // earlier level.
    Popups()
        .GetScreenByName<LevelSelectGUIPopup>(LevelSelectGUIPopup::kName)
        .Configure(target.targetType, target.targetAmount);
    Popups().AddPopup(LevelSelectGUIPopup::kName);
}

void MapGUIManager::HandleOnPressedBack() {
    LeaveMapForHome();
}

Ref<BaseScreen> MapGUIManager::GetCurScreen() const {
    return Popups().Current();
}

BaseScreen& MapGUIManager::OpenPopupByName(const std::string& name) {
    return Popups().Show(name);
}

BaseScreen& MapGUIManager::GetScreenByName(const std::string& name) const {
    return Popups().GetScreenByName(name);
}

void MapGUIManager::HidePopup() {
    Popups().Hide();
}

void MapGUIManager::HideAll() {
    Popups().HideAll();
}

void MapGUIManager::HideAllAndShow(const std::string& name) {
    Logger::d("HideAllAndShow: {}", name);
    Popups().HideAllAndShow(name);
}

void MapGUIManager::HideTargetScreen() {
    GlobalUIManager::Instance().HideTargetScreen();
}

void MapGUIManager::HideTransitionScreen(Action onComplete) {
    // The callback is moved on, not kept here, and is empty by default.
    GlobalUIManager::Instance().HideTransitionScreen(std::move(onComplete));
}

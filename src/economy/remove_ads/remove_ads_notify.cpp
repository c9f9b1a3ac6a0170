/*
 * Builds a picture button whose click asks for the remove-ads popup, and hides it once the ads are
 * gone. Awake and Start share that second job: Awake listens for a removal during the button's
 * life, while Start checks the stored flag for an earlier one.
 */
#include "economy/remove_ads/remove_ads_notify.h"

#include "core/const.h"
#include "core/persistence/player_pref_utils.h"
#include "economy/rewards/rewards.h"
#include "economy/widgets/economy_kit.h"
#include "engine/core/run_state.h"
#include "ui/global/global_ui_manager.h"
#include "ui/global/internet_checker.h"
#include "ui/popups/gui_no_connection_popup.h"

Ref<RemoveAdsNotify> RemoveAdsNotify::instance() {
    return Engine::RunState<Ref<RemoveAdsNotify>>();
}

RemoveAdsNotify& RemoveAdsNotify::Build(Node& parent) {
    Button& button = Kit::PictureButton(parent, "no_ads", "economy/no_ads", {}, 88);
    auto& notify = button.GetNode().Add<RemoveAdsNotify>();
    button.onClick.Connect(&notify, &RemoveAdsNotify::OnClickRemoveAds);
    return notify;
}

void RemoveAdsNotify::Awake() {
    Engine::RunState<Ref<RemoveAdsNotify>>() = this;
    Rewards::Signals().onAdsRemoved.Connect(this, [this] { GetNode().SetActive(false); });
}

void RemoveAdsNotify::Start() {
    if (PlayerPrefUtils::GetBool(PlayerPrefConsts::PLAYER_REMOVED_ADS))
        GetNode().SetActive(false);
}

void RemoveAdsNotify::OnClickRemoveAds() {
    // Without a checker the connection counts as present, so the offer can still open. A missing
    // screen manager then turns the click into nothing.
    if (const Ref<InternetChecker> checker = InternetChecker::instance(); checker && !checker->InternetChecking())
        GUINoConnectionPopup::Open();
    else if (const Ref<ScreenManager> manager = GlobalUIManager::Instance().PopupManager())
        manager->AddPopup(Const::POPUP_REMOVE_ADS);
}

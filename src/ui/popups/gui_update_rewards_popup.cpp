/*
 * Shows the configured rewards in a table and pays them out as the popup opens, so both buttons
 * merely close it. OnShow runs at each showing, and m_hasGranted tells a first showing from a
 * return. OnAnimationOutEnd decides whether that mark outlives the closing.
 */
#include "ui/popups/gui_update_rewards_popup.h"

#include "core/const.h"
#include "core/persistence/player_pref_utils.h"
#include "core/remote_config/records/app_configures.h"
#include "core/remote_config/remote_config_manager.h"
#include "core/utils.h"
#include "ui/kit/kit.h"
#include "ui/screens/screen_manager.h"
#include "ui/widgets/flexible_table_group.h"
#include "ui/widgets/gui_rewarded_item.h"

GUIUpdateRewardsPopup& GUIUpdateRewardsPopup::Build(Node& parent) {
    auto [popup, frame] =
        Create<GUIUpdateRewardsPopup>(parent, Const::POPUP_UPDATE_VERSION_REWARDS,
                                      {.title = Kit::Term("update_rewards_title"), .size = {592, 680}, .flumo = true});
    Kit::Body(frame.body, Kit::Term("update_rewards_text"), {0, 205}, {480, 100});

    popup.rewardsContainer = Kit::Inset(frame.body, {0, 0}, {480, 280}).GetNode();
    auto& table = popup.rewardsContainer->Add<FlexibleTableGroup>();
    // Three columns and two gaps take 3 * 128 + 2 * 20 = 424 of the container's 480.
    table.columnWidths.assign(3, 128);
    table.columnSpacing = 20;
    table.rowSpacing = 6;
    GUIRewardedItem::Build(*popup.rewardsContainer, {}, 128);

    Kit::PillButton(frame.body, "claim", Kit::Term("update_rewards_claim"), {0, -228})
        .onClick.Connect(&popup, &GUIUpdateRewardsPopup::Close);
    frame.close->onClick.Connect(&popup, &GUIUpdateRewardsPopup::Close);
    return popup;
}

void GUIUpdateRewardsPopup::OnShow() {
    const std::vector<EventRewardData>& rewards = RemoteConfigManager::Instance().UpdateVersion().rewards;
    m_rewardItems = GUIRewardedItem::ShowRewards(*rewardsContainer, rewards);
    if (std::exchange(m_hasGranted, true))
        return;
    PlayerPrefUtils::SetBool(PlayerPrefConsts::SAVE_WAITING_FOR_UPDATING_VERSION, false);
    Zorvik::Utils::HandleRewards(rewards);
}

void GUIUpdateRewardsPopup::OnAnimationOutEnd() {
    GUIBasePopup::OnAnimationOutEnd();
    // Asked after the base has run the closing callbacks. A popup that is due back keeps the mark;
    // otherwise it is cleared and the next opening pays.
    m_hasGranted = !screenManager || screenManager->WillShow(*this);
}

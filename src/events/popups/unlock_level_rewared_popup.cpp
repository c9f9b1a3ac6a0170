/*
 * Adds up a gift box's rewards by name and shows the sums. If the popup was closed with Play, it
 * selects the next level and opens its popup after the closing animation.
 */
#include "events/popups/unlock_level_rewared_popup.h"

#include "core/array_extensions.h"
#include "core/logger.h"
#include "core/persistence/data_manager.h"
#include "core/saturating.h"
#include "map/hud/map_gui_manager.h"
#include "ui/widgets/gui_rewarded_item.h"

void UnlockLevel_Rewared_Popup::Configure(const std::vector<EventRewardData>& rewards) {
    // Clears a PLAY left by an earlier use.
    m_state = State::CLOSE;
    std::vector<EventRewardData> sums;
    for (const EventRewardData& reward : rewards) {
        // Sums keep the order in which names first appear: 10 coins, 1 booster and 5 coins show as
        // x15 and x1.
        if (EventRewardData* sum = ArrayExtensions::FindBy(sums, &EventRewardData::name, reward.name)) {
            sum->amount = Saturating::Add(sum->amount, reward.amount);
        } else {
            Logger::d("Unlock Level Reward: {}", reward.name);
            sums.push_back(reward);
        }
    }
    GUIRewardedItem::ShowRewards(*rewardContainer, sums,
                                 [](const EventRewardData& sum) { return "x" + std::to_string(sum.amount); });
}

void UnlockLevel_Rewared_Popup::Play() {
    m_state = State::PLAY;
    HidePopup();
}

void UnlockLevel_Rewared_Popup::Close() {
    m_state = State::CLOSE;
    HidePopup();
}

void UnlockLevel_Rewared_Popup::OnAnimationOutEnd() {
    GUIBasePopup::OnAnimationOutEnd();
    if (m_state != State::PLAY)
        return;
    // Mode and level are set first, because the popup is opened for the selected level. A highest
    // level of 12 selects 13.
    DataManager::SetSelectedLevelMode(LevelMode::NORMAL);
    DataManager::SetSelectedLevel(DataManager::GetHighestLevel() + 1);
    MapGUIManager::instance()->OpenSelectLevelPopup(DataManager::SelectedLevel());
}

// Thanks the player for updating, and grants the rewards for it.
#pragma once

#include "ui/screens/gui_base_popup.h"

class GUIRewardedItem;

class GUIUpdateRewardsPopup : public GUIBasePopup {
public:
    static GUIUpdateRewardsPopup& Build(Node& parent);

    void OnShow() override;
    void OnAnimationOutEnd() override;
    void Close() { HidePopup(); }

    Ref<Node> rewardsContainer;

private:
    std::vector<Ref<GUIRewardedItem>> m_rewardItems;
    // A popup that is interrupted is shown again, and must not pay again.
    bool m_hasGranted = false;
};

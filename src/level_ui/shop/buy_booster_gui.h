// Sells packs of a booster that has run out, under a demonstration of what it does. A purchase uses one at once.
#pragma once

#include "board/boosters/booster_inventory.h"
#include "level_ui/shop/booster_item.h"
#include "ui/screens/gui_base_popup.h"

#include <vector>

class GUIBoosterItem;
struct TutorialField;

class BuyBooster_GUI : public GUIBasePopup {
public:
    static BuyBooster_GUI& Build(Node& parent);
    static const TutorialField& GetTutorialAnimationByBoosterId(std::string_view boosterId);

    void Configure(BoosterIndexEnum boosterIndex, std::vector<BoosterItem> boosters);
    void OnShow() override;
    void OnAnimationOutEnd() override;

    void HandlePressedBuy(const std::string& id, int amount, int coinPrice);
    void ShowGoldShop();
    void Close();
    void UpdateGUIGold();

    Ref<Node> container;
    Ref<Skeleton> skeletonAnimation;
    Ref<Text> goldLabel;
    Ref<Text> descriptionText;

private:
    void ShowPacks();
    void DisconnectRows();

    std::vector<Ref<GUIBoosterItem>> m_GUIBoosters;
    std::vector<BoosterItem> m_BoosterDatas;
    BoosterIndexEnum m_BoosterGUIIndex = BoosterIndexEnum::ExtendAim;
};

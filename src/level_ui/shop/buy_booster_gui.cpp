/*
 * Runs the shop for one kind of booster, from showing its packs to paying for one. Configure only
 * stores the booster and its packs, so it has to come before OnShow, which fills the rows and the
 * demonstration. A row's button calls HandlePressedBuy, which either opens the coin shop and
 * leaves this popup open, or books the purchase, uses the booster and closes. Row handlers live
 * from ShowPacks until DisconnectRows, so each showing connects them again.
 */
#include "level_ui/shop/buy_booster_gui.h"

#include "analytics/analytics_helper.h"
#include "board/flow/game_manager.h"
#include "board/turn/board_manager.h"
#include "core/const.h"
#include "economy/rewards/rewards.h"
#include "engine/skeleton/skeleton.h"
#include "level_ui/board_gui_manager.h"
#include "level_ui/offers/offer_pieces.h"
#include "level_ui/shop/gui_booster_item.h"
#include "platform/localization.h"
#include "tutorial/gui_tutorial.h"
#include "tutorial/tutorial_configures.h"
#include "ui/kit/kit.h"

using Zorvik::Analytics::AnalyticsHelper;

namespace {

// Finds the level whose tutorial demonstrates the booster, for example 8 for FIRECRACKER. An id
// outside the table gives 0.
int TutorialLevelOf(std::string_view boosterId) {
    constexpr std::pair<std::string_view, int> kLevels[] = {{RewardId::FIRE, 5},
                                                            {RewardId::FIRECRACKER, 8},
                                                            {RewardId::RAINBOW, 12},
                                                            {RewardId::EXTEND_AIM, 13},
                                                            {RewardId::LIGHTNING, 15}};
    for (const auto& [id, level] : kLevels)
        if (id == boosterId)
            return level;
    return 0;
}

} // namespace

BuyBooster_GUI& BuyBooster_GUI::Build(Node& parent) {
    auto [popup, frame] = Create<BuyBooster_GUI>(parent, Const::POPUP_BOOSTER_SHOP,
                                                 {.title = Kit::Term("buy_booster_title"), .size = {592, 980}});
    frame.close->onClick.Connect(&popup, &BuyBooster_GUI::Close);
    popup.goldLabel = OfferPieces::Balance(frame);
    popup.skeletonAnimation = GUITutorial::BuildStage(frame.body, {0, 244}, 0.8f);
    popup.descriptionText = Kit::Body(frame.body, "", {0, 2}, {484, 124}, 27);
    popup.container = Kit::ScrollList(frame.body, {0, -252}, {500, 360}, 8).Content();
    return popup;
}

const TutorialField& BuyBooster_GUI::GetTutorialAnimationByBoosterId(std::string_view boosterId) {
    return TutorialConfigures::Shipped().GetTutorialDataByLevelIndex(TutorialLevelOf(boosterId));
}

void BuyBooster_GUI::Configure(BoosterIndexEnum boosterIndex, std::vector<BoosterItem> boosters) {
    m_BoosterGUIIndex = boosterIndex;
    m_BoosterDatas = std::move(boosters);
}

void BuyBooster_GUI::OnShow() {
    UpdateGUIGold();
    ShowPacks();
    // Without packs there is no id to look up, so the demonstration and its text stay as they
    // were.
    if (m_BoosterDatas.empty())
        return;

    // The first pack stands for all of them, so the packs passed to Configure should be of the
    // same booster.
    const TutorialField& tutorial = GetTutorialAnimationByBoosterId(m_BoosterDatas.front().id);
    skeletonAnimation->Load(tutorial.SkeletonName());
    skeletonAnimation->Play(tutorial.animationName, true);
    descriptionText->SetText(Platform::Translate(tutorial.localizationKey));
}

void BuyBooster_GUI::ShowPacks() {
    // Rows are kept between showings and only added when short. After three packs, a showing with
    // two reuses the first two rows and leaves the third hidden.
    while (m_GUIBoosters.size() < m_BoosterDatas.size())
        m_GUIBoosters.emplace_back(GUIBoosterItem::Build(*container, static_cast<int>(m_GUIBoosters.size())));
    for (const Ref<GUIBoosterItem>& row : m_GUIBoosters)
        row->GetNode().SetActive(false);

    for (std::size_t index = 0; index < m_BoosterDatas.size(); ++index) {
        GUIBoosterItem& row = *m_GUIBoosters[index];
        row.GetNode().SetActive(true);
        row.Configure(m_BoosterDatas[index]);
        row.onBuying = WhileAlive(std::bind_front(&BuyBooster_GUI::HandlePressedBuy, this));
    }
}

void BuyBooster_GUI::HandlePressedBuy(const std::string& id, int amount, int coinPrice) {
    // A balance equal to the price is enough: 100 coins buy a pack for 100 and leave 0.
    if (Rewards::Coins() < coinPrice) {
        ShowGoldShop();
        AnalyticsHelper::BuyBooster(id, amount, coinPrice, "not_enough_coin");
        return;
    }

    AnalyticsHelper::BuyBooster(id, amount, coinPrice, "payment_successfull");
    Zorvik::GameManager& level = *Zorvik::GameManager::s_Instance();
    // The pack has to be in the inventory before UseBooster below takes from it, as the player may
    // have had none left. The board's display is refreshed after both, so that it shows the final
    // count.
    level.Board()->Inventory().AddBoostersByGUI(m_BoosterGUIIndex, amount);
    Rewards::SpendCoins(coinPrice);
    UpdateGUIGold();
    level.UseBooster(m_BoosterGUIIndex);
    level.Board()->Display()->UpdateBoosters();
    Close();
}

void BuyBooster_GUI::ShowGoldShop() {
    // The popup stays open under the coin shop, and the callback brings its balance up to date
    // after coins are bought there.
    Zorvik::GameManager::s_Instance()->OpenShop(WhileAlive([this] { UpdateGUIGold(); }));
}

void BuyBooster_GUI::UpdateGUIGold() {
    goldLabel->SetText(std::to_string(Rewards::Coins()));
}

void BuyBooster_GUI::Close() {
    // Handlers go before the popup slides out, so a second tap on a pack during the slide buys
    // nothing.
    DisconnectRows();
    HidePopup();
}

void BuyBooster_GUI::OnAnimationOutEnd() {
    GUIBasePopup::OnAnimationOutEnd();
    // Covers a popup that was hidden without Close. After Close the handlers are already null, and
    // clearing them again changes nothing.
    DisconnectRows();
}

void BuyBooster_GUI::DisconnectRows() {
    for (const Ref<GUIBoosterItem>& row : m_GUIBoosters)
        row->onBuying = nullptr;
}

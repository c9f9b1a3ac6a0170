/*
 * Sells the removal of ads and grants it once the purchase is taken. Build lays the popup out,
 * OnShow settles which pack is on offer and writes its price and description, and OnClickRemoveAds
 * starts the purchase of that pack. When it is taken, the callback logs it, hands out the reward,
 * plays the sound and hides the popup. m_IAPPackData connects these steps: while it is empty, the
 * message from Build stays and a tap does nothing.
 */
#include "economy/remove_ads/remove_ads_gui_popup.h"

#include "analytics/analytics_helper.h"
#include "core/audio/sound_manager.h"
#include "core/const.h"
#include "core/persistence/player_pref_utils.h"
#include "core/remote_config/remote_config_manager.h"
#include "core/utils.h"
#include "economy/packs/in_app_manager.h"
#include "economy/rewards/rewards.h"
#include "economy/widgets/economy_kit.h"

using Zorvik::Analytics::AnalyticsHelper;

Remove_AdsGUIPopup& Remove_AdsGUIPopup::Build(Node& parent) {
    auto [popup, frame] = Create<Remove_AdsGUIPopup>(
        parent, Const::POPUP_REMOVE_ADS, {.title = Kit::Term("m_remove_ads"), .size = {592, 680}, .flumo = true});
    frame.close->onClick.Connect(&popup, &Remove_AdsGUIPopup::OnClose);

    Kit::Glow(frame.body, {0, 110}, 400);
    Kit::Picture(frame.body, "economy/no_ads", {0, 110});
    popup.messageText = Kit::Body(frame.body, Kit::Term("remove_ads_message"), {0, -90}, {480, 110}, 32);
    Button& buy =
        Kit::PillButton(frame.body, "buy", Kit::Term("m_remove_ads"), {0, -224}, Kit::Tone::Green, {380, 116});
    buy.onClick.Connect(&popup, &Remove_AdsGUIPopup::OnClickRemoveAds);
    popup.priceText = Kit::LabelOf(buy);
    popup.priceText->SetColor(EconomyKit::kPriceColor);
    return popup;
}

void Remove_AdsGUIPopup::OnShow() {
    GUIBasePopup::OnShow();
    // The configured pack only fills a gap. A pack that is already held stays, on later shows too,
    // and is the one displayed and bought.
    if (const IAPPack_Data* usual = RemoteConfigManager::Instance().IAPPacks().GetRemoveAdsPack();
        usual && !m_IAPPackData)
        m_IAPPackData = *usual;
    if (!m_IAPPackData)
        return;
    priceText->SetText(EconomyKit::DollarPrice(m_IAPPackData->price));
    messageText->SetText(m_IAPPackData->description);
}

void Remove_AdsGUIPopup::OnClickRemoveAds() {
    if (!m_IAPPackData)
        return;
    InAppManager::Instance().Purchase(m_IAPPackData->productId, this, [this](bool taken, const std::string&) {
        // When the purchase is not taken, nothing is logged or granted and the popup stays open.
        if (!taken)
            return;
        LogEvent();
        Zorvik::Utils::HandleRewards({{RewardId::NO_ADS, 1}});
        SoundManager::Instance().PlayGotComboRewarded();
        HidePopup();
    });
}

// Needs m_IAPPackData to be set, which OnClickRemoveAds has checked before it starts the purchase.
void Remove_AdsGUIPopup::LogEvent() const {
    const std::string& productId = m_IAPPackData->productId;
    AnalyticsHelper::Send(
        Const::KEY_IAP,
        {AnalyticsHelper::Number("level", PlayerPrefUtils::GetInt(PlayerPrefConsts::PREFS_CURRENT_LEVEL, 1)),
         {"type", "remove_ad"},
         {"product_id", productId},
         {"number", "0"},
         AnalyticsHelper::Number("price", InAppManager::GetProductMoney(productId))});
}

/*
 * Draws one row for a coin pack and sells it: the button sends the product id to InAppManager,
 * whose answer goes on to the caller's callback. SaveInfo writes gold and stars straight to the
 * preferences.
 */
#include "economy/shop/gui_coin_item.h"

#include "core/persistence/player_pref_consts.h"
#include "core/persistence/player_pref_utils.h"
#include "economy/packs/in_app_manager.h"
#include "platform/localization.h"
#include "ui/kit/kit.h"

// Replaces the whole balance instead of adding to it, and sends no onCoinsChanged.
void SaveInfo::SaveGold(int gold) {
    PlayerPrefUtils::SetInt(PlayerPrefConsts::SAVE_TOTAL_GOLD, gold);
    PlayerPrefUtils::Save();
}

void SaveInfo::SaveStar(int star) {
    PlayerPrefUtils::SetInt(PlayerPrefConsts::SAVE_TOTAL_STAR, star);
    PlayerPrefUtils::Save();
}

GUICoinItem& GUICoinItem::Build(Node& parent) {
    Node& card = Kit::Card(parent, {}, {540, 120}).GetNode();
    auto& entry = card.Add<GUICoinItem>();
    entry.m_icon = Kit::Icon(card, "", {-200, 0}, 100);
    entry.m_description = Kit::Label(card, {}, {-45, 0}, 34, 190);
    entry.m_buyButton = Kit::PillButton(card, "buy", {}, {155, 0}, Kit::Tone::Green, Kit::kSmallButtonSize);
    return entry;
}

void GUICoinItem::Configure(const CoinItem& item, Sprite iconSprite, const std::string& description,
                            const std::string& price, OnBuying onBuying, bool /*isConsumableType*/) {
    m_description->SetFont(Platform::Translate("Fonts/NormalFont")).SetText(description);
    m_icon->SetSprite(iconSprite);
    Kit::LabelOf(*m_buyButton).SetText(price);

    // Cleared before the price check, so a row configured again neither buys twice per click nor
    // keeps its old product when it now has no price.
    m_buyButton->onClick.Clear();
    if (price.empty())
        return;
    // The item and the callback are copied into the lambdas, since the click comes after Configure
    // has returned.
    m_buyButton->onClick.Connect(this, [this, item, onBuying] {
        InAppManager::Instance().Purchase(item.IAPId, this, [item, onBuying](bool taken, const std::string&) {
            Invoke(onBuying, taken, taken ? std::optional(item.RewardedItems) : std::nullopt);
        });
    });
}

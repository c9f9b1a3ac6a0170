/*
 * Builds a row of the shop, fills it with a pack and passes that pack on when its button is
 * pressed. The row neither checks nor takes coins; that is left to whoever sets onBuying.
 */
#include "level_ui/shop/gui_booster_item.h"

#include "ui/kit/kit.h"

#include <fmt/format.h>

GUIBoosterItem& GUIBoosterItem::Build(Node& parent, int index) {
    Node& card = Kit::Card(parent, {}, {484, 108}).GetNode();
    auto& item = card.Add<GUIBoosterItem>();
    item.boosterIcon = Kit::Icon(card, "", {-180, 2}, 92);
    item.amountBoosterText = Kit::AlignLeft(Kit::Label(card, "", {-116, 4}, 46, 130));

    // Gives each row's button its own name: "buy" for index 0, "buy_1" for index 1.
    const std::string name = index == 0 ? "buy" : fmt::format("buy_{}", index);
    item.buyButton = Kit::PriceButton(card, name, "", {128, 0}, Kit::Tone::Green, Kit::kSmallButtonSize);
    item.buyButton->onClick.Connect(&item, &GUIBoosterItem::Buy);
    item.coinAmountText = Kit::PriceOf(*item.buyButton);
    return item;
}

void GUIBoosterItem::Configure(BoosterItem boosterItem) {
    // The texts below read the member, because the parameter has been moved from.
    m_boosterItem = std::move(boosterItem);
    boosterIcon->SetSprite(m_boosterItem.icon);
    amountBoosterText->SetText(fmt::format("X {}", m_boosterItem.amount));
    coinAmountText->SetText(std::to_string(m_boosterItem.price));
}

void GUIBoosterItem::Buy() {
    Invoke(onBuying, m_boosterItem.id, m_boosterItem.amount, m_boosterItem.price);
}

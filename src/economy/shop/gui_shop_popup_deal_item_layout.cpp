/*
 * Assembles the node tree of each kind of shop card and stores the pieces in the card's public
 * references; references to pieces that a kind lacks stay unset. Each builder creates the node and
 * its component, lets AddFace add the frame, scaler, title, tag and buy button, and then places
 * its own pieces in the body that AddFace returns. Positions in that body count from the middle of
 * the card without its header. Every kind connects its button to the same Buy.
 */
#include "economy/shop/gui_shop_popup_deal_item.h"

#include "economy/shop/gui_shop_popup_item_scaler.h"
#include "economy/widgets/economy_kit.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout_element.h"
#include "ui/widgets/gui_rewarded_item.h"

namespace {

using Card = GUIShopPopup_DealItem;

// Extra height of a card that shows its title: a bundle of 204 becomes 252.
constexpr float kHeaderHeight = 48;
constexpr Vec2 kBuySize{164, 88};
// With a width of 164 the button spans 120 to 284, inside the card's half width of 300. Pieces
// beside the button have to end before 120.
constexpr float kBuyX = 202;
constexpr float kPictureX = -204;

struct Look {
    std::string_view sprite;
    Color titleOutline;
    // Without the header, and with the gap to the next card.
    float height;
};

// Dresses the card's node and returns the room below its header.
Node& AddFace(Card& card, const Look& look, float buyY) {
    Node& root = card.GetNode().Sized(Card::kWidth, look.height);
    // The scaler drives both of these: it sets the preferred height on the layout element without
    // a null check, and fades the card through the canvas group.
    root.Add<Engine::LayoutElement>(root.Size());
    root.Add<CanvasGroup>();
    card.canvasController = root.Add<Canvas>();
    card.scaler = root.Add<GUIShopPopup_ItemScaler>(look.height, look.height + kHeaderHeight);

    // This has to stay the root's first child, because the scaler resizes Child(0) when the header
    // comes or goes.
    Node& face = Kit::Group(root, "Face", {}, root.Size());
    Kit::Plate(face, look.sprite, {}, {}).GetNode().Stretch(0, 4, 0, 0);
    // Anchored to the bottom, so that the contents keep their place when the face grows by the
    // header. The title hangs from the top and moves up into the new room.
    Node& body = Kit::Group(face, "Body").At(Anchor::kBottom, 0, look.height / 2);
    card.titleText = Kit::Outline(Kit::AlignLeft(Kit::Heading(face, {}, {}, 35, 360)), look.titleOutline);
    card.titleLayout = card.titleText->GetNode().At(Anchor::kTopLeft, 28, -40);
    card.tagText = EconomyKit::Tag(face, {});
    // The text's parent is the pennant behind it. Placing, turning and hiding that node takes the
    // text along, and the tag stays hidden until a banner is shown.
    card.tagText->GetNode().Parent()->At(Anchor::kTopRight, -98, -24).SetLocalRotation(-4).SetActive(false);

    card.buyButton = Kit::PillButton(body, "buy", {}, {kBuyX, buyY}, Kit::Tone::Green, kBuySize);
    card.buyButton->onClick.Connect(&card, &Card::Buy);
    card.priceText = Kit::LabelOf(*card.buyButton);
    return body;
}

// Slots that run rightwards from `left`.
Node& AddSlots(Node& parent, Vec2 left, float size) {
    // The left pivot pins the row's left edge, so a wider row grows to the right only.
    Node& row = Kit::Row(parent, left, 4).SetPivot(Anchor::kLeft);
    GUIRewardedItem::Build(row, {}, size);
    return row;
}

// The plus sign is part of the row, so hiding the row hides it together with the slot.
Node& AddBonusSlots(Node& parent, float size) {
    Node& row = Kit::Row(parent, {}, 2);
    Kit::Number(row, "+", {}, 40, 30);
    GUIRewardedItem::Build(row, {}, size);
    return row;
}

GUIRewardedItem& AddCoinRow(Node& body, Vec2 iconAt, float iconSize, Vec2 textAt, float textWidth) {
    auto& coins = Kit::Group(body, "Coins").Add<GUIRewardedItem>();
    coins.image = Kit::Icon(coins.GetNode(), "", iconAt, iconSize);
    coins.text = Kit::AlignLeft(Kit::Number(coins.GetNode(), {}, textAt, 50, textWidth));
    return coins;
}

Card& AddBundle(Node& list, const Look& look) {
    auto& card = list.AddChild("Bundle Card").Add<Card>();
    Node& body = AddFace(card, look, 42);
    Kit::Glow(body, {kPictureX + 14, 0}, 230);
    card.bundleImage = Kit::Picture(body, "economy/pack_0", {kPictureX + 14, 2});
    card.bundleImage->GetNode().SetLocalScale(0.92f);
    card.coinRewardItem = AddCoinRow(body, {-46, 44}, 84, {-8, 44}, 126);

    // Rewards and bonus are nested in one row, so the bonus follows directly after the rewards
    // however wide they are.
    Node& slots = Kit::Row(body, {-82, -42}, 4).SetPivot(Anchor::kLeft);
    card.rewardContainer = AddSlots(slots, {}, 78);
    card.bonusContainer = AddBonusSlots(slots, 78);
    return card;
}

} // namespace

Card& Card::BuildNormal(Node& list) {
    auto& card = list.AddChild("Coin Card").Add<Card>();
    Node& body = AddFace(card, {"economy/card_normal", Kit::Palette::kOutline, 140}, -2);
    card.coinRewardItem = AddCoinRow(body, {kPictureX, 2}, 146, {-120, 0}, 130);
    // Starts at x = -254, over the coin icon centred at -204: coins and reward slots use the same
    // place on this card.
    card.rewardContainer = AddSlots(body, {kPictureX - 50, 2}, 100);
    // Pinned by its right edge at 114, which leaves 6 units to the button's left edge at 120; a
    // wider row grows leftwards.
    card.bonusContainer = AddBonusSlots(body, 74).SetPivot(Anchor::kRight).At(114, 2);
    return card;
}

Card& Card::BuildBundle(Node& list) {
    return AddBundle(list, {"economy/card_bundle", Color::Hex(0x14488c), 204});
}

Card& Card::BuildSpecialBundle(Node& list) {
    return AddBundle(list, {"economy/card_special", Color::Hex(0x461a80), 204});
}

Card& Card::BuildRemoveAds(Node& list) {
    auto& card = list.AddChild("Remove Ads Card").Add<Card>();
    Node& body = AddFace(card, {"economy/card_normal", Kit::Palette::kRibbonOutline, 140}, -2);
    // Only the icon counts on this card; the amount gets no width, and the description takes the
    // middle.
    card.coinRewardItem = AddCoinRow(body, {kPictureX, 2}, 120, {}, 0);
    card.descriptionText = Kit::Body(body, {}, {-10, 0}, {240, 100}, 24);
    return card;
}

// The card comes back as its base type, and Configure is not virtual. A caller must go through the
// derived type to reach the piggy bank's own Configure.
Card& GUIShopPopup_PiggyItem::Build(Node& list) {
    auto& card = list.AddChild("Piggy Bank Card").Add<GUIShopPopup_PiggyItem>();
    Node& body = AddFace(card, {"economy/card_piggy", Color::Hex(0xa83560), 170}, -28);
    EconomyKit::Figure(body, "piggy_bank", {kPictureX, 2}, 0.54f);
    // Spans 16 to 72 in height, just above the button, which is lowered to -28 and so reaches up
    // to 16.
    card.descriptionText = Kit::Body(body, {}, {86, 44}, {380, 56}, 21);
    const Kit::BarParts bar = Kit::Bar(body, {-4, -26}, {226, 42}, Kit::Tone::Gold);
    card.progressImage = bar.fill;
    card.progressText = bar.text;
    return card;
}

Card& GUIShopPopup_MoneyTreeItem::Build(Node& list) {
    auto& card = list.AddChild("Money Tree Card").Add<GUIShopPopup_MoneyTreeItem>();
    Node& body = AddFace(card, {"economy/card_tree", Color::Hex(0x256b16), 170}, -8);
    EconomyKit::Figure(body, "money_tree", {kPictureX, 2}, 0.5f);
    card.descriptionText = Kit::Body(body, {}, {-8, 0}, {236, 120}, 25);
    return card;
}

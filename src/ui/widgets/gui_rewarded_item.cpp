/*
 * Shows a list of rewards in reusable slots. ShowRewards has Reserve leave one active item per
 * reward, building those that are missing, and then overwrites each item's icon, label and
 * message.
 */
#include "ui/widgets/gui_rewarded_item.h"

#include "economy/rewards/rewarded_item_configures.h"
#include "events/event_reward_data.h"
#include "ui/kit/kit.h"

GUIRewardedItem& GUIRewardedItem::Build(Node& parent, Vec2 at, float size) {
    const Kit::CounterParts slot = Kit::RewardSlot(parent, "", at, size);
    auto& item = slot.node.Add<GUIRewardedItem>();
    item.backgroundImage = slot.node.Get<Image>();
    item.image = slot.icon;
    item.text = slot.text;
    // The message scales with the slot: at the default size of 112 it sits at y = -78.4.
    item.messageText = Kit::Label(slot.node, "", {0, -size * 0.7f}, size * 0.2f, size * 1.15f);
    return item;
}

GUIRewardedItem::Items GUIRewardedItem::Reserve(Node& container, int count) {
    Items items;
    for (const Ref<Node>& child : container.Children())
        if (const auto item = child->Get<GUIRewardedItem>())
            items.push_back(item);
    // In an empty container the first item gets the default size, which the rest then take from
    // it.
    while (std::ssize(items) < count)
        items.emplace_back(items.empty() ? Build(container) : Build(container, {}, items.front()->GetNode().Size().x));

    // Surplus items stay in the container, inactive. This has to precede the resize, which drops
    // them from the list: of 5 items with a count of 3, the last 2 are hidden here.
    for (int i = 0; i < std::ssize(items); ++i)
        items[i]->GetNode().SetActive(i < count);
    items.resize(count);
    return items;
}

GUIRewardedItem::Items GUIRewardedItem::ShowRewards(Node& container, const std::vector<EventRewardData>& rewards) {
    return ShowRewards(container, rewards, [](const EventRewardData& reward) {
        return (reward.name == "coin" ? "" : "x") + std::to_string(reward.amount);
    });
}

// The label is a plain function pointer, so a lambda passed for it cannot capture anything.
GUIRewardedItem::Items GUIRewardedItem::ShowRewards(Node& container, const std::vector<EventRewardData>& rewards,
                                                    std::string (*label)(const EventRewardData&)) {
    Items items = Reserve(container, static_cast<int>(rewards.size()));
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        const std::string& icon = RewardedItemConfigures::Get().GetRewardedItemByType(rewards[i].name).icon;
        items[i]->Configure(Sprite::Load(icon), label(rewards[i]));
        // A reused item may still carry the message of an earlier list.
        items[i]->UpdateMessage("");
    }
    return items;
}

void GUIRewardedItem::Configure(Sprite icon, std::string content) {
    image->SetSprite(icon);
    text->SetText(content);
}

void GUIRewardedItem::UpdateMessage(std::string message) {
    if (messageText)
        messageText->SetText(message);
}

// The starting opacity applies as soon as this is called, and the pieces then fade together, since
// each tween is inserted at 0. Absent pieces are skipped, and the message is not among those
// faded.
Tween GUIRewardedItem::Fade(float fromOpacity, float toOpacity, float duration) {
    const Tween fade = Tween::Sequence(this);
    for (const Ref<Engine::Drawable>& piece :
         std::initializer_list<Ref<Engine::Drawable>>{image, text, backgroundImage}) {
        if (piece) {
            piece->SetAlpha(fromOpacity);
            fade.Insert(0, Tween::Fade(piece, toOpacity, duration));
        }
    }
    return fade;
}

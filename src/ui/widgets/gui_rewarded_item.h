// One entry of a list of rewards: an icon and an amount, perhaps on a background and with a message.
#pragma once

#include "core/base_behaviour.h"
#include "engine/render/sprite.h"

struct EventRewardData;

class GUIRewardedItem : public BaseBehaviour {
public:
    using Items = std::vector<Ref<GUIRewardedItem>>;

    // The kit's reward slot, with a line for the message below it.
    static GUIRewardedItem& Build(Node& parent, Vec2 at = {}, float size = 112);
    // Leaves exactly that many of the container's items active, and returns them. The missing ones are made the size of
    // the first.
    static Items Reserve(Node& container, int count);
    // One item for each reward, with its icon and "500" for coins or "x2" for the rest.
    static Items ShowRewards(Node& container, const std::vector<EventRewardData>& rewards);
    static Items ShowRewards(Node& container, const std::vector<EventRewardData>& rewards,
                             std::string (*label)(const EventRewardData&));

    void Configure(Sprite icon, std::string content);
    void UpdateMessage(std::string message);
    Tween Fade(float fromOpacity, float toOpacity, float duration);

    // The background and the message may be absent.
    Ref<Image> backgroundImage;
    Ref<Image> image;
    Ref<Text> text;
    Ref<Text> messageText;
};

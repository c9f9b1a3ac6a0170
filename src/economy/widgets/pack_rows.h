// The rows in which a popup shows a pack: its coins, its other rewards and the first entry of its bonus.
#pragma once

#include "core/base_behaviour.h"

class GUIRewardedItem;
struct PackContents;

struct PackRows {
    // Fills every row. A pack without coins hides the coin row, and one without a bonus the bonus panel.
    void Show(const PackContents& contents, Sprite coinSprite, std::string_view coinPrefix) const;

    // Adds the reward rows and the bonus panel to a Row, as slots of that size.
    void AddSlots(Node& row, float size);

    Ref<Node> bonusContainer;
    Ref<GUIRewardedItem> bonusItem;
    Ref<Node> boosterRewardContainer;
    Ref<GUIRewardedItem> coinRewardItem;
};

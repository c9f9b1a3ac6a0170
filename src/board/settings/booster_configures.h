// The boosters as the player meets them in the bar, the shop and rewards.
#pragma once

#include "board/model/ball_type.h"

#include <string>
#include <string_view>
#include <vector>

struct BoosterField {
    /// Shared with the inventory and the reward lists.
    std::string id;
    BallType type = BallType::BoosterFireball;
    /// Both are localisation terms.
    std::string name;
    std::string description;
    /// A sprite's name.
    std::string icon;
};

struct BoosterConfigures {
    /// Read once from tables/boosters.json.
    static const BoosterConfigures& Shipped();

    /// Null for an unknown id.
    const BoosterField* GetBoosterById(std::string_view id) const;
    /// The first record stands in for a kind that has none.
    const BoosterField& GetBoosterByType(BallType type) const;

    std::vector<BoosterField> boosters;
};

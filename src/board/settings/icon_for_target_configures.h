// The icon that stands for each kind of level target.
#pragma once

#include "board/model/ball_type.h"

#include <string>
#include <vector>

struct IconForTargetField {
    BallType targetType = BallType::QuestFlumo;
    std::string icon;
};

struct IconForTargetConfigures {
    /// Read once from tables/target_icons.json.
    static const IconForTargetConfigures& Shipped();

    /// The sprite's name; empty for a kind without an icon.
    std::string GetIconByTargetType(BallType targetType) const;

    std::vector<IconForTargetField> items;
};

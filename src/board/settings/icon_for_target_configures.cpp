/*
 * Loads the list of target icons on first use and answers each lookup by walking it from the
 * front. If a kind is listed twice, the earlier icon is the one returned.
 */
#include "board/settings/icon_for_target_configures.h"

#include "board/model/table_fields.h"

const IconForTargetConfigures& IconForTargetConfigures::Shipped() {
    static const IconForTargetConfigures shipped = [] {
        IconForTargetConfigures icons;
        for (const Engine::Json& item : Engine::Json::Load("tables/target_icons.json").Items())
            icons.items.push_back({ReadBallType(item["type"]), item["icon"].AsString()});
        return icons;
    }();
    return shipped;
}

std::string IconForTargetConfigures::GetIconByTargetType(BallType targetType) const {
    for (const IconForTargetField& item : items)
        if (item.targetType == targetType)
            return item.icon;
    // No match is an ordinary result here, so callers must be ready for an empty name.
    return {};
}

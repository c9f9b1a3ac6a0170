/*
 * Builds the booster table on first use, keeps it for the rest of the program, and finds records
 * in it by id or by kind. Both searches run from the front, so the first of two equal entries
 * wins. Results point into the table's vector, so adding records can invalidate them.
 */
#include "board/settings/booster_configures.h"

#include "board/model/table_fields.h"

#include <algorithm>

const BoosterConfigures& BoosterConfigures::Shipped() {
    static const BoosterConfigures shipped = [] {
        BoosterConfigures table;
        for (const Engine::Json& item : Engine::Json::Load("tables/boosters.json").Items())
            table.boosters.push_back({item["id"].AsString(), ReadBallType(item["type"]), item["name"].AsString(),
                                      item["description"].AsString(), item["icon"].AsString()});
        return table;
    }();
    return shipped;
}

const BoosterField* BoosterConfigures::GetBoosterById(std::string_view id) const {
    const auto found = std::ranges::find(boosters, id, &BoosterField::id);
    return found == boosters.end() ? nullptr : &*found;
}

const BoosterField& BoosterConfigures::GetBoosterByType(BallType type) const {
    const auto found = std::ranges::find(boosters, type, &BoosterField::type);
    // On an empty table at(0) throws std::out_of_range.
    return found == boosters.end() ? boosters.at(0) : *found;
}

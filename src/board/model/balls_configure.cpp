/*
 * Builds the ball records from JSON and finds them by kind, subtype and shield. Each entry under
 * "balls" is multiplied out into one record per pair of shield and subtype. Lookups hand out
 * pointers into the table, so a change made through one reaches every ball that shares the record.
 */
#include "board/model/balls_configure.h"

#include "board/model/table_fields.h"
#include "engine/core/run_state.h"

#include <numeric>

using Engine::Json;

namespace {

// "subtypes" is a list of numbers or the word "colors"; without it a kind has the one subtype 0.
std::vector<int> ReadSubtypes(const Json& subtypes, int colorCount) {
    if (subtypes.IsArray())
        return ReadIntegers(subtypes);
    // "colors" with five colours gives 0 to 4.
    std::vector<int> all(subtypes.AsString() == "colors" ? colorCount : 1);
    std::iota(all.begin(), all.end(), 0);
    return all;
}

// Without a list the kind exists unshielded only. A list counts as it stands, so it must name None
// to keep the unshielded ball as well.
std::vector<ShieldType> ReadShields(const Json& names) {
    if (names.IsNull())
        return {ShieldType::None};
    std::vector<ShieldType> shields;
    for (const Json& name : names.Items())
        shields.push_back(ReadShieldType(name));
    return shields;
}

std::string WithColor(std::string sprite, const std::vector<std::string>& colors, int subtype) {
    constexpr std::string_view kPlaceholder = "{colour}";
    // The subtype is used as a colour only when the placeholder is there, so a clock's subtype may
    // exceed the number of colours. With the placeholder, a subtype beyond the list throws.
    if (const auto at = sprite.find(kPlaceholder); at != std::string::npos)
        sprite.replace(at, kPlaceholder.size(), colors.at(subtype));
    return sprite;
}

BallStats ReadRecord(const Json& kind, const std::vector<std::string>& colors, int subtype, ShieldType shield) {
    BallStats stats(ReadBallType(kind["type"]), subtype, shield);
    stats.SetName(kind["type"].AsString());
    stats.SetScore(kind["score"].AsInt());
    stats.SetAmmoChangeAmount(kind["ammoChange"].AsInt());
    stats.SetTurnsToAction(kind["turnsToAction"].AsInt());
    stats.SetBallsToSpawn(kind["ballsToSpawn"].AsInt());
    stats.SetTexture(WithColor(kind["texture"].AsString(), colors, subtype));
    // The texture must be set first: it is the icon's fallback, with the colour already filled in.
    stats.SetIcon(kind["icon"].AsString(stats.Texture()));
    stats.SetPrefabPath(kind["prefab"].AsString());
    stats.SetPrefab(stats.PrefabPath());
    if (const Json shape = kind["shape"]; shape.IsObject())
        stats.SetShape(
            std::make_shared<BallShape>(shape["rows"].AsInt(), shape["columns"].AsInt(), ReadIntegers(shape["cells"])));
    return stats;
}

// One line of the table stands for a record per subtype and shield.
struct ShippedTable : BallsConfigure {
    ShippedTable() {
        const Json table = Json::Load("tables/balls.json");
        // Colours come before the balls, which need them for their subtypes and sprite names.
        for (const Json& color : table["colors"].Items())
            ColorArray.push_back(color.AsString());
        // A line with two shields and five colours adds ten records.
        for (const Json& kind : table["balls"].Items())
            for (const ShieldType shield : ReadShields(kind["shields"]))
                for (const int subtype : ReadSubtypes(kind["subtypes"], ColorCount()))
                    Balls.push_back(ReadRecord(kind, ColorArray, subtype, shield));
    }
};

// The return type follows the constness of the records, so one search serves both overloads. The
// first match wins, and a later duplicate is never returned.
template <class Records>
auto Find(Records& records, BallType type, int subtype, ShieldType shield) -> decltype(&records.front()) {
    for (auto& stats : records)
        if (stats.Type() == type && stats.Subtype() == subtype && stats.Shield() == shield)
            return &stats;
    return nullptr;
}

} // namespace

BallsConfigure& BallsConfigure::Shipped() {
    return Engine::RunState<ShippedTable>();
}

// The pointer stays good while records are added at the end, but not after Initialize, which
// destroys them.
BallStats* BallsConfigure::GetBallByType(BallType type, int subtype, ShieldType shieldType) {
    return Find(Balls, type, subtype, shieldType);
}

const BallStats* BallsConfigure::GetBallByType(BallType type, int subtype, ShieldType shieldType) const {
    return Find(Balls, type, subtype, shieldType);
}

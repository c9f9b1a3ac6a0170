/*
 * Reads the tips table into AdTip records and deals them out in turn. Rotation parses the whole
 * table when it is constructed, and Next then only moves a counter. The board's cells and the
 * shot's path go through CellPosition, so they share one coordinate system.
 */
#include "ads/presenter/ad_tips.h"

#include "engine/core/run_state.h"
#include "engine/json/json.h"

#include <iterator>
#include <sstream>

using Engine::Json;
using Engine::Vec2;

namespace {

constexpr float kRowHeight = 0.866f;

// Row 0 lies at y -0.5 and row 2 at -0.5 - 2 * 0.866 = -2.232. The row is a float so that a path
// point may lie between rows.
Vec2 CellPosition(float x, float row) {
    return {x, -0.5f - row * kRowHeight};
}

// A row is centred, and lists its cells by their key in `sprites`: "." is a gap, "r*" pops and "r!" falls. A ball
// with a capital key holds a Flumo.
void ReadRow(const std::string& text, int row, const Json& sprites, AdTip& tip) {
    std::istringstream words(text);
    const std::vector<std::string> cells(std::istream_iterator<std::string>(words), {});
    // Four cells start at (1 - 4) / 2 = -1.5 and run to 1.5, which centres them on 0. Gaps count
    // as cells and shift the rest.
    float x = (1 - static_cast<float>(cells.size())) / 2;
    for (const std::string& cell : cells) {
        const AdTip::Fate fate = cell.ends_with('*')   ? AdTip::Fate::Pops
                                 : cell.ends_with('!') ? AdTip::Fate::Falls
                                                       : AdTip::Fate::Stays;
        const bool holdsFlumo = cell.front() >= 'A' && cell.front() <= 'Z';
        if (cell != ".")
            tip.balls.push_back({sprites[cell.substr(0, 1)].AsString(), CellPosition(x, row), fate, holdsFlumo});
        ++x;
    }
}

AdTip ReadTip(const Json& json, const Json& sprites) {
    AdTip tip;
    const std::string term = json["term"].AsString();
    tip.titleTerm = term + "_title";
    tip.textTerm = term + "_text";
    tip.bannerTerm = term + "_banner";
    tip.icon = json["icon"].AsString();
    for (int row = 0; row < json["rows"].Count(); ++row)
        ReadRow(json["rows"][row].AsString(), row, sprites, tip);
    tip.shotSprite = json["shot"].AsString();
    for (const Json& point : json["path"].Items())
        tip.shotPath.push_back(CellPosition(point["x"].AsFloat(), point["row"].AsFloat()));
    return tip;
}

struct Rotation {
    Rotation() {
        const Json table = Json::Load("tables/ad_tips.json");
        for (const Json& tip : table["tips"].Items())
            tips.push_back(ReadTip(tip, table["sprites"]));
    }

    std::vector<AdTip> tips;
    std::size_t shown = 0;
};

} // namespace

const AdTip& AdTip::Next() {
    Rotation& rotation = Engine::RunState<Rotation>();
    // With three tips the index runs 0, 1, 2, 0.
    return rotation.tips.at(rotation.shown++ % rotation.tips.size());
}

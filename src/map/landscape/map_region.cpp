/*
 * Builds one region of the map: colours and sprites come straight from the table, while a Planter
 * works out where the props stand. Landmarks go down first at places tied to the road, then
 * scattered things are tried at random spots and kept where they fit. Put turns both into props,
 * which TakeProps sorts and hands over. The random draws share one generator seeded by the
 * region's number, so adding, dropping or reordering a draw changes what follows in that region.
 */
#include "map/landscape/map_region.h"

#include "engine/core/random.h"
#include "engine/json/json.h"

#include <algorithm>

using Engine::Color;
using Engine::Json;
using Engine::Rect;
using Engine::Sprite;
using Engine::Vec2;

namespace {

// A count of 10 gets at most 140 tries, so a crowded region ends up with fewer things instead of
// looping on.
constexpr int kTriesPerProp = 14;
constexpr float kScatterHalfWidth = 5.1f;
// What stays free on either side of the road's middle, and about a border.
constexpr float kRoadClearance = 0.62f;
constexpr float kBorderClearance = 0.85f;
// A landmark stands in the bay across from its bend.
constexpr Vec2 kBay{1.55f, -1.05f};
// Of a picture's size: what is left without its empty corners and shadow, and what a landmark keeps to itself.
constexpr float kSolidShare = 0.78f;
constexpr float kLandmarkShare = 1.1f;
constexpr float kLongestPhase = 60;

Color ColorOf(const Json& text) {
    return Color::Parse(text.AsString("#fff")).value();
}

Sprite SpriteOf(const Json& name) {
    return name.IsNull() ? Sprite{} : Sprite::Load("map/" + name.AsString());
}

// Sets a region's things down clear of the road, the borders and each other.
class Planter {
public:
    Planter(Json things, const MapRoad::Stretch& stretch, std::uint64_t seed)
        : m_things(std::move(things)), m_stretch(stretch), m_chance(seed) {}

    void PlaceLandmark(const Json& entry) {
        Vec2 at{entry["shift"][0].AsFloat(), entry["shift"][1].AsFloat()};
        if (entry.Has("level")) {
            at += m_stretch.levels.at(static_cast<std::size_t>(entry["level"].AsInt()));
        } else {
            // Bends count from 0, the region's lower border. A bend at (-1, 4) puts the landmark
            // at (0.55, 2.95) before its shift.
            const Vec2 bend = m_stretch.bends.at(static_cast<std::size_t>(entry["bend"].AsInt()));
            at += Vec2{bend.x < 0 ? kBay.x : -kBay.x, bend.y + kBay.y};
        }
        const std::vector<MapProp> pieces = PiecesOf(entry);
        // Recorded but not checked: later Scatter calls steer round it, so landmarks have to be
        // placed first.
        m_landmarks.push_back(BoundsOf(pieces.front(), at, kLandmarkShare));
        Put(pieces, at, {1, 1});
    }

    // "room" is the radius that each keeps to itself; what has none may lie anywhere. "beyond" keeps them to the sides.
    void Scatter(const Json& entry) {
        const std::vector<MapProp> pieces = PiecesOf(entry);
        const float room = entry["room"].AsFloat();
        const float beyond = entry["beyond"].AsFloat();
        const float margin = entry["margin"].AsFloat(room > 0 ? kBorderClearance : 0);
        int left = entry["count"].AsInt();
        for (int tries = left * kTriesPerProp; tries > 0 && left > 0; --tries) {
            // x comes first, because the borders are curved and the range for y depends on it.
            const float x = Side() * m_chance.Range(beyond, kScatterHalfWidth);
            const Vec2 at{x, m_chance.Range(MapRegion::BorderAt(m_stretch.bends.front(), x) + margin,
                                            MapRegion::BorderAt(m_stretch.bends.back(), x) - margin)};
            // Things without room skip the claim altogether: they may overlap others, and their
            // spots are not kept free.
            if (room > 0 && !Claim(at, room, BoundsOf(pieces.front(), at, kSolidShare)))
                continue;
            const float size = m_chance.Range(0.82f, 1.12f);
            Put(pieces, at, {pieces.front().motion == MapProp::Motion::Hop ? Side() * size : size, size});
            --left;
        }
    }

    std::vector<MapProp> TakeProps() {
        // Higher feet come first, so that what stands lower is drawn over them. Equal keys keep
        // the order in which they were put down, which holds the pieces of one thing in sequence.
        std::ranges::stable_sort(m_props, {}, [](const MapProp& prop) {
            return std::pair(prop.layer, prop.layer == MapProp::Layer::Standing ? -prop.footY : 0);
        });
        return std::move(m_props);
    }

private:
    struct Plot {
        Vec2 at;
        float room;
    };

    float Side() { return m_chance.Value() < 0.5f ? -1.0f : 1.0f; }

    // The pieces of the named "thing", or else the one picture that the entry describes itself.
    std::vector<MapProp> PiecesOf(const Json& entry) const {
        std::vector<MapProp> pieces;
        for (const Json& piece : entry.Has("thing") ? m_things[entry["thing"].AsString()].Items() : std::vector{entry})
            pieces.push_back(MapProp::Read(piece));
        // Callers take front() of the result, so an empty list must not get past here.
        if (pieces.empty())
            throw std::runtime_error("The map's table lacks the thing " + entry["thing"].AsString());
        return pieces;
    }

    static Rect BoundsOf(const MapProp& piece, Vec2 at, float share) {
        const Rect art = piece.sprite.Bounds();
        return Rect::FromCenter(at + art.Center() * piece.scale, art.Size() * piece.scale * share);
    }

    bool Claim(Vec2 at, float room, const Rect& bounds) {
        // The line's points lie about 0.2 apart and this box is at least 1.24 wide, so a road
        // through its middle cannot fall between two of them.
        const Rect clearing{bounds.min - Vec2{kRoadClearance}, bounds.max + Vec2{kRoadClearance}};
        const auto isNearRoad = [&](Vec2 point) { return clearing.Contains(point); };
        // The next region's road goes on about where this one ends.
        const Rect roadAhead = Rect::FromCenter(m_stretch.bends.back() + Vec2{0, 1}, {2, 3});
        // Feet inside a landmark are refused, and so is a picture that would stand in front of one
        // and cover it.
        const auto hides = [&](const Rect& landmark) {
            return landmark.Contains(at) || (at.y < landmark.min.y && landmark.Overlaps(bounds));
        };
        const auto crowds = [&](const Plot& plot) { return Engine::Distance(plot.at, at) < plot.room + room; };
        if (std::ranges::any_of(m_stretch.line, isNearRoad) || roadAhead.Overlaps(bounds) ||
            std::ranges::any_of(m_landmarks, hides) || std::ranges::any_of(m_plots, crowds))
            return false;
        m_plots.push_back({at, room});
        return true;
    }

    void Put(const std::vector<MapProp>& pieces, Vec2 at, Vec2 scale) {
        // One phase for the whole thing, added to each piece's own, keeps its pieces in step with
        // each other.
        const float phase = m_chance.Range(0.0f, kLongestPhase);
        for (MapProp prop : pieces) {
            prop.at = at + prop.at * scale;
            prop.scale *= scale;
            prop.phase += phase;
            prop.footY = at.y;
            m_props.push_back(prop);
        }
    }

    Json m_things;
    // A reference, so the stretch must outlive the planter; Paint passes one from
    // MapRoad::Shipped, which lasts as long as the program.
    const MapRoad::Stretch& m_stretch;
    Engine::RandomGenerator m_chance;
    std::vector<Rect> m_landmarks;
    std::vector<Plot> m_plots;
    std::vector<MapProp> m_props;
};

} // namespace

MapRegion MapRegion::Paint(std::size_t index) {
    const Json table = Json::Load(MapRoad::kTablePath);
    const Json entry = table["regions"][index];
    Planter planter(table["things"], MapRoad::Shipped().Stretches().at(index), index + 1);
    for (const Json& landmark : entry["landmarks"].Items())
        planter.PlaceLandmark(landmark);
    for (const Json& scatter : entry["scatter"].Items())
        planter.Scatter(scatter);
    return {.groundBottom = ColorOf(entry["ground"][0]),
            .groundTop = ColorOf(entry["ground"][1]),
            .road = ColorOf(entry["road"][0]),
            .roadRim = ColorOf(entry["road"][1]),
            .roadStone = SpriteOf(entry["stone"]),
            .isWater = entry["water"].AsBool(),
            .border = SpriteOf(entry["border"]),
            .crossing = SpriteOf(entry["crossing"]),
            .props = planter.TakeProps()};
}

float MapRegion::BorderAt(Vec2 crossing, float x) {
    // Level at the road, and curving away from it.
    const float away = x - crossing.x;
    // Both terms are 0 at the crossing. From (1, 10) the border dips to about 9.53 at x = 4.3,
    // where the cosine reaches -1; a crossing left of the middle bends up instead, to about 10.73
    // at the same distance.
    return crossing.y + std::copysign(0.3f, crossing.x) * (std::cos(away * 0.95f) - 1) + 0.012f * away * away;
}

/*
 * Repeats the road's lap up and down the world and draws what falls within the view. Each frame,
 * Draw cuts the visible laps into patches, one for each stretch in view, and then runs every
 * drawing pass over all the patches before the next pass begins. A region is painted on first use
 * and cached by its stretch's index, so all laps share it. Patches work in the lap's own space,
 * and the list's transform carries them to their place in the world. The clouds come last, in
 * world space.
 */
#include "map/landscape/map_landscape.h"

#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"

using Engine::Affine;
using Engine::Color;
using Engine::DrawList;
using Engine::Rect;
using Engine::Sprite;
using Engine::Vec2;

namespace {

// Nothing reaches farther than this from where it stands.
constexpr float kReach = 4;
// The width of a border's picture, and with it of the strips that the ground is drawn in.
constexpr float kStripWidth = 0.6f;
constexpr int kStripCount = 20;
// Twenty strips of 0.6 span 12 units. If a region grew wider than that, the ground would stop
// short of its right edge.
static_assert(kStripWidth * kStripCount >= 2 * MapRegion::kHalfWidth);
constexpr float kRoadHalfWidth = 0.43f;
constexpr float kRimWidth = 0.06f;
constexpr Color kRoadShade{0.05f, 0.15f, 0.1f, 0.13f};

// One region of one lap, as far as it is in view.
struct Patch {
    // Refers into the landscape's cache. A std::map does not move its elements when others are
    // added, so patches gathered earlier stay valid while later regions are painted.
    const MapRegion& region;
    const MapRoad::Stretch& stretch;
    float lapY;
    // In the lap's own space.
    float bottom, top;

    bool IsNear(float y) const { return y >= bottom && y <= top; }
};

// Neighbouring strips take their common edge from the same call, so no gap can open between them.
float StripEdge(int strip) {
    return static_cast<float>(strip) * kStripWidth - MapRegion::kHalfWidth;
}

void DrawGround(DrawList& list, const Patch& patch) {
    const Sprite fill = Sprite::Load("map/fill");
    const Vec2 entry = patch.stretch.bends.front(), exit = patch.stretch.bends.back();
    // The quad's corners run bottom left, bottom right, top right, top left, so these colours
    // blend upwards from the entry border to the exit border.
    const Color low = patch.region.groundBottom, high = patch.region.groundTop;
    for (int strip = 0; strip < kStripCount; ++strip) {
        const float left = StripEdge(strip), right = StripEdge(strip + 1);
        list.AddQuad(fill,
                     {Vec2{left, MapRegion::BorderAt(entry, left)},
                      {right, MapRegion::BorderAt(entry, right)},
                      {right, MapRegion::BorderAt(exit, right)},
                      {left, MapRegion::BorderAt(exit, left)}},
                     {low, low, high, high});
    }
}

// Only the exit border is drawn, by the region below it. Each strip holds the whole picture,
// sheared so that its sides stand upright while it follows the slope of the border.
void DrawBorder(DrawList& list, const Patch& patch) {
    const Rect art = patch.region.border.Bounds();
    const Vec2 exit = patch.stretch.bends.back();
    for (int strip = 0; strip < kStripCount; ++strip) {
        const float left = StripEdge(strip), right = StripEdge(strip + 1);
        const float leftY = MapRegion::BorderAt(exit, left), rightY = MapRegion::BorderAt(exit, right);
        list.AddQuad(patch.region.border,
                     {Vec2{left, leftY + art.min.y},
                      {right, rightY + art.min.y},
                      {right, rightY + art.max.y},
                      {left, leftY + art.max.y}},
                     Color::White());
    }
}

void DrawRoadBand(DrawList& list, const Patch& patch, float halfWidth, Color color) {
    const Sprite band = Sprite::Load("map/road");
    const std::vector<Vec2>& line = patch.stretch.line;
    // From the middle of the road to its right edge, which wanders a little like that of a trodden path.
    const auto across = [&](std::size_t i) {
        // The two ends have a neighbour on one side only, so they count as running straight up,
        // which cuts the band level there.
        const bool isEnd = i == 0 || i + 1 == line.size();
        const Vec2 along = isEnd ? Vec2{0, 1} : Engine::Normalized(line[i + 1] - line[i - 1]);
        // Turns the direction a quarter to the right: a road running up, {0, 1}, gives {1, 0}. The
        // wobble is at most 0.025, so a half width of 0.43 stays between 0.405 and 0.455. It
        // depends only on the point's place, so it does not flicker between frames.
        return Vec2{along.y, -along.x} * (halfWidth + 0.025f * std::sin(3.1f * line[i].y + 2.3f * line[i].x));
    };
    // Written as i + 1 < size because the size is unsigned: size - 1 would wrap round for an empty
    // line.
    for (std::size_t i = 0; i + 1 < line.size(); ++i)
        if (patch.IsNear(line[i].y)) {
            const Vec2 from = across(i), to = across(i + 1);
            list.AddQuad(band, {line[i] - from, line[i] + from, line[i + 1] + to, line[i + 1] - to}, color);
        }
}

void DrawRoad(DrawList& list, const Patch& patch) {
    const MapRegion& region = patch.region;
    // The bands go from widest to narrowest, each covering the middle of the last: half widths of
    // 0.61, 0.49, 0.43 and 0.215. On water there are only the stones.
    if (!region.isWater) {
        DrawRoadBand(list, patch, kRoadHalfWidth + 3 * kRimWidth, kRoadShade);
        DrawRoadBand(list, patch, kRoadHalfWidth + kRimWidth, region.roadRim);
        DrawRoadBand(list, patch, kRoadHalfWidth, region.road);
        DrawRoadBand(list, patch, kRoadHalfWidth / 2, Color::White().WithAlpha(0.14f));
    }
    const std::vector<Vec2>& line = patch.stretch.line;
    for (std::size_t i = 0; i < line.size(); i += 2)
        if (patch.IsNear(line[i].y)) {
            const auto n = static_cast<float>(i);
            // Computed from the index rather than drawn at random, so a stone keeps its place in
            // every frame and every lap. On water the stones stray less and keep to the line.
            const Vec2 stray = Vec2{std::sin(n * 1.7f), std::cos(n * 2.9f)} * (region.isWater ? 0.05f : 0.22f);
            list.AddSprite(region.roadStone, Affine::From(line[i] + stray, 0, Vec2{0.85f + 0.2f * std::sin(n * 4.3f)}),
                           region.isWater ? Color::White() : region.roadRim);
        }
}

void DrawCrossing(DrawList& list, const Patch& patch) {
    list.AddSprite(patch.region.crossing, Affine{.origin = patch.stretch.bends.back()}, Color::White());
}

// The layer is a template argument so that each layer yields a plain function of the same type as
// the other passes, as the list in Draw requires.
template <MapProp::Layer layer>
void DrawProps(DrawList& list, const Patch& patch) {
    for (const MapProp& prop : patch.region.props)
        if (prop.layer == layer && patch.IsNear(prop.at.y))
            prop.Draw(list, Engine::Time::Now());
    // A glowing prop leaves additive blending behind, which would otherwise carry over into the
    // next pass.
    list.SetBlend(Engine::Blend::Normal);
}

} // namespace

const MapRegion& MapLandscape::Region(std::size_t index) const {
    if (!m_regions.contains(index))
        m_regions.emplace(index, MapRegion::Paint(index));
    return m_regions.at(index);
}

void MapLandscape::ListTextures(std::vector<const Engine::Texture*>& textures) const {
    // The whole landscape lies on the page of its fill.
    if (const Engine::Texture* page = Sprite::Load("map/fill").Page())
        textures.push_back(page);
}

void MapLandscape::Draw(DrawList& list) const {
    const MapRoad& road = MapRoad::Shipped();
    const Rect view = Engine::Camera::MainView();
    // Widened so that a prop standing outside the view but reaching into it is still drawn.
    const float bottom = view.min.y - kReach, top = view.max.y + kReach;

    // From the top down, which is back to front.
    std::vector<Patch> patches;
    // With laps of 30 units, a bottom of 46 and a top of 74, it starts at lap 2 and goes on to lap
    // 1, which ends at 60; lap 0 ends at 30, below the bottom, and stops the loop.
    for (float lap = std::floor(top / road.LapHeight()); (lap + 1) * road.LapHeight() > bottom; --lap)
        for (std::size_t i = road.Stretches().size(); i-- > 0;) {
            const MapRoad::Stretch& stretch = road.Stretches()[i];
            const float lapY = lap * road.LapHeight();
            if (lapY + stretch.bends.front().y < top && lapY + stretch.bends.back().y > bottom)
                patches.push_back({Region(i), stretch, lapY, bottom - lapY, top - lapY});
        }

    using enum MapProp::Layer;
    // Passes are the outer loop so that the ground of one region cannot cover a prop that reaches
    // over from its neighbour.
    for (const auto pass : {DrawGround, DrawProps<Ground>, DrawRoad, DrawBorder, DrawProps<Flat>, DrawCrossing,
                            DrawProps<Standing>, DrawProps<Air>})
        for (const Patch& patch : patches) {
            list.SetTransform(Affine{.origin = {0, patch.lapY}});
            pass(list, patch);
        }
    // The clouds' height is given in the world, so the last lap's offset has to go first.
    list.SetTransform({});
    DrawClouds(list);
}

void MapLandscape::DrawClouds(DrawList& list) const {
    constexpr float kCloudSpacing = 1.7f;
    MapProp cloud{.sprite = Sprite::Load("map/cloud"), .motion = MapProp::Motion::Bob};
    // The back row comes first. Each row starts half a spacing, 0.85, further right than the one
    // in front, so its clouds fill the gaps.
    for (const float row : {2.0f, 1.0f, 0.0f})
        for (float x = row * kCloudSpacing / 2 - MapRegion::kHalfWidth; x < MapRegion::kHalfWidth; x += kCloudSpacing) {
            cloud.at = {x, m_endY + 0.7f * row + 0.15f * std::sin(3 * x)};
            // Grows along the row, so neighbouring clouds bob out of step.
            cloud.phase = x + MapRegion::kHalfWidth;
            cloud.Draw(list, Engine::Time::Now());
        }
}

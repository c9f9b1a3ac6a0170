#include "map/hud/clear_of_the_player.h"

#include "ads/ads_consts.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/ui/grid_layout.h"
#include "map/camera/draggable_map.h"
#include "map/map_controller.h"
#include "map/nodes/level_select_button_spawner.h"
#include "map/nodes/map_avatar.h"

#include <algorithm>
#include <cmath>

namespace {

// The levels about the next one that stay in view; the one below those too where the layout allows.
constexpr int kLevelsBelow = 2;
constexpr int kLevelsAbove = 1;
constexpr float kScaleStep = 0.01f;
constexpr float kLeastButtonHeight = 88;

Rect Moved(const Rect& rect, Vec2 by) {
    return {rect.min + by, rect.max + by};
}

// Where the road leaves a long gap between two laps, a level may lie on the screen's edge or behind the banner, which
// no layout helps; it is left out.
ClearOfThePlayer::Surroundings Around(const MapController& controller, float bannerHeight) {
    const LevelSelectButtonSpawner& spawner = *controller.LevelSpawner();
    const int next = spawner.FocusIndex();
    const Vec2 place = spawner.WorldPositionOf(next);
    const Vec2 rest{spawner.GetNode().Position().x, controller.MapCamera()->Bounded(place.y)};
    const Vec2 halfView = Camera::MainView().Size() / 2.0f;
    const Rect open{{-halfView.x, bannerHeight - halfView.y}, halfView};

    ClearOfThePlayer::Surroundings around;
    const auto add = [&](std::vector<Rect>& to, const Rect& world) {
        if (const Rect rect = Moved(world, -rest); open.Intersection(rect) == rect)
            to.push_back(rect);
    };
    const int last = std::min(next + kLevelsAbove, spawner.LevelCount() - 1);
    for (int index = std::max(next - kLevelsBelow, 0); index <= last; ++index)
        add(around.kept, spawner.WorldFootprintOf(index));
    add(around.kept, Moved({{-MapAvatar::kReach.x, 0}, {0, MapAvatar::kReach.y}}, place));
    if (next - kLevelsBelow > 0)
        add(around.wished, spawner.WorldFootprintOf(next - kLevelsBelow - 1));
    return around;
}

int ShownIcons(const Node& group) {
    const std::vector<Ref<Node>> children = group.Children();
    return static_cast<int>(std::ranges::count_if(children, [](const Ref<Node>& child) { return child->IsActive(); }));
}

} // namespace

ClearOfThePlayer::ClearOfThePlayer(float iconHeight) : m_smallestScale(kLeastButtonHeight / iconHeight) {}

// Once the frame's layouts are built, so that the group's size is this frame's.
void ClearOfThePlayer::Awake() {
    Engine::World::Current().onLayout.Connect(this, &ClearOfThePlayer::Fit);
}

void ClearOfThePlayer::Fit() {
    const Ref<MapController> controller = MapController::instance();
    if (!IsActiveAndEnabled() || !controller || !controller->LevelSpawner()->CanUseMap())
        return;
    Node& group = GetNode();
    const int icons = ShownIcons(group);
    if (m_surroundings && icons == m_fittedIcons)
        return;
    const Ref<Engine::GridLayout> grid = group.Get<Engine::GridLayout>();
    if (!m_surroundings) {
        m_surroundings = Around(*controller, AdsConsts::kBannerHeight * group.Parent()->WorldScale().y);
        m_fullScale = group.LocalScale().x;
        m_builtColumns = grid ? grid->Columns() : 1;
    }
    m_fittedIcons = icons;

    const auto layOut = [&](int columns) {
        if (grid) {
            grid->SetColumns(columns);
            Engine::LayoutGroup::RebuildNow(group);
        }
    };
    // The columns that it was built with, unless others do better.
    group.SetLocalScale(m_fullScale);
    layOut(m_builtColumns);
    std::optional<Shape> best = BestShape(m_builtColumns);
    for (int columns = 1; grid && columns <= icons; ++columns) {
        if (columns == m_builtColumns)
            continue;
        layOut(columns);
        const std::optional<Shape> shape = BestShape(columns);
        if (shape &&
            (!best || std::pair(shape->clearsWished, shape->scale) > std::pair(best->clearsWished, best->scale)))
            best = shape;
    }
    const Shape shape = best.value_or(Shape{.columns = m_builtColumns, .scale = m_smallestScale});
    layOut(shape.columns);
    group.SetLocalScale(shape.scale);
}

std::optional<ClearOfThePlayer::Shape> ClearOfThePlayer::BestShape(int columns) const {
    const std::optional<float> keeping = ClearScale(m_surroundings->kept);
    if (!keeping)
        return std::nullopt;
    std::vector<Rect> all = m_surroundings->kept;
    all.insert(all.end(), m_surroundings->wished.begin(), m_surroundings->wished.end());
    if (const std::optional<float> clearing = ClearScale(all))
        return Shape{.columns = columns, .scale = *clearing, .clearsWished = true};
    return Shape{.columns = columns, .scale = *keeping};
}

std::optional<float> ClearOfThePlayer::ClearScale(const std::vector<Rect>& clear) const {
    const Node& group = GetNode();
    const Vec2 middle = Camera::MainView().Center();
    const Vec2 pivot = group.Position() - middle;
    const Rect full = Moved(group.WorldRect(), -middle);
    const int steps = std::max(static_cast<int>(std::lround((m_fullScale - m_smallestScale) / kScaleStep)), 0);
    for (int step = 0; step <= steps; ++step) {
        const float scale = m_fullScale - static_cast<float>(step) * kScaleStep;
        const float shrink = scale / m_fullScale;
        const Rect shrunk{pivot + (full.min - pivot) * shrink, pivot + (full.max - pivot) * shrink};
        if (std::ranges::none_of(clear, [&shrunk](const Rect& rect) { return rect.Overlaps(shrunk); }))
            return scale;
    }
    return std::nullopt;
}

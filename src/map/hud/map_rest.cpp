#include "map/hud/map_rest.h"

#include "ads/ads_consts.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "map/camera/draggable_map.h"
#include "map/hud/clear_of_the_player.h"
#include "map/hud/map_gui_manager.h"
#include "map/map_controller.h"
#include "map/nodes/level_select_button_spawner.h"
#include "map/nodes/map_avatar.h"

#include <algorithm>
#include <cmath>

namespace {

// The levels about the next one that stay in view.
constexpr int kLevelsBelow = 3;
constexpr int kLevelsAbove = 1;
// World units. The camera moves from the next level by no more than an eighth of the view's height, which keeps that
// level and Flumo in the middle quarter of the screen.
constexpr float kRestStep = 0.05f;
constexpr float kMostRestShare = 1.0f / 8;
// Closer than this, the camera still stands where the map came to rest.
constexpr float kStillAtRest = 0.001f;

Rect Moved(const Rect& rect, Vec2 by) {
    return {rect.min + by, rect.max + by};
}

bool Inside(const Rect& outer, const Rect& inner) {
    return outer.Intersection(inner) == inner;
}

} // namespace

MapRest::MapRest(std::vector<Ref<Node>> stillPieces) : m_stillPieces(std::move(stillPieces)) {}

// Once the frame's layouts are built, so that the groups' sizes are this frame's.
void MapRest::Awake() {
    Engine::World::Current().onLayout.Connect(this, &MapRest::Settle);
}

Rect MapRest::Open() const {
    const Vec2 halfView = Camera::MainView().Size() / 2.0f;
    const float banner = AdsConsts::kBannerHeight * MapGUIManager::instance()->GetNode().WorldScale().y;
    return {{-halfView.x, banner - halfView.y}, halfView};
}

void MapRest::Settle() {
    const Ref<MapController> controller = MapController::instance();
    if (!IsActiveAndEnabled() || !controller || !controller->LevelSpawner()->CanUseMap())
        return;
    DraggableMap& map = *controller->MapCamera();
    const LevelSelectButtonSpawner& spawner = *controller->LevelSpawner();
    if (!m_rest) {
        m_groups = MapGUIManager::instance()->GetNode().GetAllInChildren<ClearOfThePlayer>(true);
        // Where the road leaves a long gap between two laps, a level may lie on the screen's edge or behind the banner,
        // which neither the icons nor a little move of the camera help; it is left out.
        const int next = spawner.FocusIndex();
        const Vec2 place = spawner.WorldPositionOf(next);
        const Vec2 centred{spawner.GetNode().Position().x, map.Bounded(place.y)};
        const Rect open = Open();
        const auto add = [&](const Rect& world) {
            if (Inside(open, Moved(world, -centred)))
                m_surroundings.push_back(world);
        };
        const int last = std::min(next + kLevelsAbove, spawner.LevelCount() - 1);
        for (int index = std::max(next - kLevelsBelow, 0); index <= last; ++index)
            add(spawner.WorldFootprintOf(index));
        add(Moved({{-MapAvatar::kReach.x, 0}, {0, MapAvatar::kReach.y}}, place));
    }

    std::vector<int> shown;
    for (const Ref<ClearOfThePlayer>& group : m_groups)
        shown.push_back(group->ShownIcons());
    if (m_rest && shown == m_shownIcons)
        return;
    m_shownIcons = shown;
    for (const Ref<ClearOfThePlayer>& group : m_groups)
        group->Measure();
    // Once the player has moved the map, it stays where it is.
    if (!m_rest || std::abs(map.GetNode().Position().y - *m_rest) < kStillAtRest) {
        m_rest = ChooseRest();
        map.MoveCameraTo(*m_rest);
    }
    const std::vector<Rect> surroundings = Surroundings(*m_rest);
    for (const Ref<ClearOfThePlayer>& group : m_groups)
        group->TakeShape(group->BestShape(surroundings));
}

float MapRest::ChooseRest() const {
    const DraggableMap& map = *MapController::instance()->MapCamera();
    const LevelSelectButtonSpawner& spawner = *MapController::instance()->LevelSpawner();
    const float centred = map.Bounded(spawner.WorldPositionOf(spawner.FocusIndex()).y);
    const int steps = static_cast<int>(std::lround(Camera::MainView().Height() * kMostRestShare / kRestStep));
    for (int step = 0; step <= steps; ++step)
        for (const float way : {-1.0f, 1.0f}) {
            const float height = map.Bounded(centred + way * static_cast<float>(step) * kRestStep);
            if ((step == 0 || height != centred) && LeavesClear(Surroundings(height)))
                return height;
        }
    return centred;
}

std::vector<Rect> MapRest::Surroundings(float height) const {
    const Vec2 middle{MapController::instance()->LevelSpawner()->GetNode().Position().x, height};
    std::vector<Rect> around;
    for (const Rect& world : m_surroundings)
        around.push_back(Moved(world, -middle));
    return around;
}

bool MapRest::LeavesClear(const std::vector<Rect>& surroundings) const {
    const Vec2 middle = Camera::MainView().Center();
    const float scale = MapGUIManager::instance()->GetNode().WorldScale().y;
    Rect open = Open();
    open.max.y -= MapGUIManager::kTopBarHeight * scale;
    const auto covered = [&](const Rect& rect) {
        return !Inside(open, rect) || std::ranges::any_of(m_stillPieces, [&](const Ref<Node>& piece) {
            return piece->IsActive() && Moved(piece->WorldRect(), -middle).Overlaps(rect);
        });
    };
    return std::ranges::none_of(surroundings, covered) &&
           std::ranges::all_of(m_groups, [&](const Ref<ClearOfThePlayer>& group) {
               return group->BestShape(surroundings).has_value();
           });
}

/*
 * Builds a window of level nodes around the camera and reuses them as the camera travels, then
 * walks the avatar to its level. Initialize runs DoInitialize over several frames: targets,
 * layout, the hooks for subclasses, then the nodes. Only after that does m_canUsedMap let Update
 * recycle nodes. Indices into the layout and the target list start at 0, while the level numbers
 * that nodes carry start at 1, so the code shifts by one where they meet. MoveAvatar reads the
 * layout without a check, so it belongs after an Initialize that left CanUseMap true.
 */
#include "map/nodes/map_spawner.h"

#include "core/logger.h"
#include "core/persistence/data_manager.h"
#include "engine/scene/templates.h"
#include "map/nodes/base_level_node.h"
#include "map/nodes/level_config_database.h"
#include "map/nodes/node_pool.h"

namespace {

constexpr float kAvatarGrowSeconds = 0.2f;
constexpr float kAvatarMoveSeconds = 1.5f;
constexpr float kSettleSeconds = 0.5f;
constexpr Vec2 kCircleOffset{0.05f, -0.18f};
constexpr float kJumpTempo = 2;
constexpr float kJumpPeakScale = 1.2f;

std::string LayoutPath(LevelMode mode, std::size_t levelCount) {
    switch (mode) {
    case LevelMode::TREASURE_HUNT:
        return "Prefabs/Map/DungeonPositions2";
    case LevelMode::CLIMB_TREE:
        return "Prefabs/Map/DungeonPositions1";
    case LevelMode::TOURNAMENT:
        // Six or ten levels have a layout of their own; any other count, such as 7, gets
        // Tournament_5Nodes.
        return fmt::format("Prefabs/Map/Tournament_{}Nodes", levelCount == 6 || levelCount == 10 ? levelCount : 5);
    default:
        return LevelConfigDatabase::kMainMapPath;
    }
}

} // namespace

void MapSpawner::Initialize(Action onCompleted) {
    StartRoutine(DoInitialize(std::move(onCompleted)));
}

Routine MapSpawner::DoInitialize(Action onCompleted) {
    m_canUsedMap = false;
    avatar->SetLocalScale(0);
    // The targets come before the layout, because the path of a tournament's layout depends on how
    // many there are.
    LoadTargetDatas();
    co_await NextFrame{};

    ConfigurePositionsConfigure();
    if (!m_positionsConfigure) {
        // The callback runs on this path too, so a caller has to ask CanUseMap whether there is a
        // map.
        Invoke(onCompleted);
        co_return;
    }
    // These hooks precede SpawnNodes, which uses m_highestPlayedLevel for the focus and for the
    // look of each node.
    ConfigureRewardLevelList();
    ConfigureHighestPlayedLevel();
    HandleBeforeSpawn();
    co_await NextFrame{};

    SpawnNodes();
    co_await NextFrame{};

    HandleAfterSpawn();
    m_canUsedMap = true;
    Invoke(onCompleted);
}

void MapSpawner::LoadTargetDatas() {
    m_targetList = TargetOnMap::LoadList(GetLevelInfoPath());
}

void MapSpawner::ConfigurePositionsConfigure() {
    const std::string path = LayoutPath(DataManager::SelectedLevelMode(), m_targetList.size());
    if (Engine::Templates::Exists(path))
        m_positionsConfigure = Engine::Templates::Instantiate(path).Get<LevelConfigDatabase>();
    // An empty layout counts as none: FocusIndex clamps to Count() - 1, and std::clamp needs that
    // bound to be at least 0.
    if (!m_positionsConfigure || m_positionsConfigure->Count() == 0) {
        Logger::e("The map layout {} is missing", path);
        m_positionsConfigure = nullptr;
    }
}

int MapSpawner::LevelCount() const {
    return std::min(static_cast<int>(m_targetList.size()), m_positionsConfigure->Count());
}

int MapSpawner::FocusIndex() const {
    const int lastPlayed = DataManager::LastPlayedLevel();
    // A last played level of 7 gives index 7, the place of level 8. In a layout of 40 places, 40
    // is cut to 39. A negative value falls back to the highest played level.
    return std::clamp(lastPlayed >= 0 ? lastPlayed : m_highestPlayedLevel, 0, m_positionsConfigure->Count() - 1);
}

void MapSpawner::SpawnNodes() {
    for (int i = 0; i < m_nodeAmountLimit; ++i)
        m_nodeList.push_back(
            Engine::Templates::Instantiate(nodeTemplate, NodePool::kParked, m_nodeContainer).Get<BaseLevelNode>());

    const int focus = FocusIndex();
    GetNode().SetPosition({GetNode().Position().x, m_positionsConfigure->At(focus).position.y});
    // With 30 nodes and 100 levels, focus 20 starts at index 5 and covers levels 6 to 35; focus 95
    // starts at 70, so the window ends at level 100. Nodes beyond the last level stay parked.
    int index = NodePool::WindowStart(focus, m_nodeAmountLimit, LevelCount());
    Logger::d("Start Spawn Level: {}", index);
    for (const Ref<BaseLevelNode>& node : m_nodeList)
        if (index < LevelCount())
            ConfigureNodeAt(*node, index++);
}

void MapSpawner::ConfigureNodeAt(BaseLevelNode& node, int index) {
    ConfigureSingleNode(node, m_positionsConfigure->At(index), m_targetList.at(static_cast<std::size_t>(index)));
}

void MapSpawner::ConfigureSingleNode(BaseLevelNode& node, const LevelSelectData& positionData,
                                     const TargetOnMap& /*targetData*/) {
    node.Occupy(positionData, m_highestPlayedLevel);
}

void MapSpawner::Update() {
    if (m_canUsedMap && NodePool::HasTravelled(m_lastPosition, GetNode().Position(), m_minUpdateRange))
        UpdateNodes();
}

// A node more than offsetMaxY from the camera jumps by the size of the pool: with 30 nodes, level
// 6 at height -16 becomes level 36. Equal jumps keep the nodes' levels distinct. A node whose new
// level would fall outside 1 to LevelCount stays as it is.
void MapSpawner::UpdateNodes() {
    const float cameraY = m_nodeContainer->ToLocal(GetNode().Position()).y;
    for (const Ref<BaseLevelNode>& node : m_nodeList) {
        const float height = node->GetNode().LocalPosition().y - cameraY;
        if (const auto level =
                NodePool::RecycledLevel(node->LevelId(), height, offsetMaxY, m_nodeAmountLimit, LevelCount()))
            ConfigureNodeAt(*node, *level - 1);
    }
}

void MapSpawner::MoveAvatar(Action onMoveCompleted) {
    StartRoutine(DoMoveAvatar(std::move(onMoveCompleted)));
}

Routine MapSpawner::DoMoveAvatar(Action onMoveCompleted) {
    const auto placeOf = [this](int level) {
        return m_nodeContainer->ToWorld(m_positionsConfigure->At(std::max(level, 1) - 1).position);
    };
    circle->SetActive(false);
    // Read as a level number, the focus index is the level just played. After a win on level 7 the
    // goal is 8 and the avatar walks from 7 to 8. If the highest level has dropped to 3, the goal
    // is 4 and it walks back from 7.
    const int played = FocusIndex();
    const bool isNext = DataManager::NextAction() == DataManager::Action::NEXT;
    const int goal = std::min(isNext ? played : m_highestPlayedLevel, m_positionsConfigure->Count() - 1) + 1;
    // On to the next level after a win, or back down after a loss that took the progress.
    const bool moves = isNext && played >= 1 ? goal != played : goal < played;

    avatar->SetPosition(placeOf(moves ? played : goal));
    Tween::Scale(avatar, 1.0f, kAvatarGrowSeconds);
    co_await Seconds{kAvatarGrowSeconds};
    if (moves) {
        Tween::Move(avatar, placeOf(goal), kAvatarMoveSeconds);
        co_await Seconds{kAvatarMoveSeconds};
    }
    // The goal may lie outside the pool's window; then there is no circle and no jump, but the
    // callback still comes.
    if (const Ref<BaseLevelNode> node = NodePool::FindLevel(m_nodeList, goal)) {
        circle->SetActive(true).SetPosition(placeOf(goal) + kCircleOffset);
        JumpAndScale(*node);
    }
    co_await Seconds{kSettleSeconds};
    Invoke(onMoveCompleted);
}

void MapSpawner::JumpAndScale(BaseLevelNode& node) {
    node.JumpAndScale(kJumpTempo, kJumpPeakScale);
}

/*
 * Spreads a fixed pool of level nodes over the list of levels and follows the camera, whose node
 * this class moves. DoInitialize must finish first: it loads targets, then reward levels, then
 * fills the nodes around the focus level, and only then lets Update act. From there UpdateNodes
 * hands nodes that fall out of range to other levels and lends gift boxes from a second, smaller
 * pool. The tutorial sweep relies on the same path, as its camera movement is what brings boxes
 * within falling range.
 */
#include "map/nodes/level_select_button_spawner.h"

#include "core/persistence/data_manager.h"
#include "core/remote_config/remote_config_manager.h"
#include "engine/core/time.h"
#include "engine/scene/templates.h"
#include "events/event_remote_configures.h"
#include "map/landscape/map_road.h"
#include "map/map_controller.h"
#include "map/nodes/gift_box_button.h"
#include "map/nodes/level_config_database.h"
#include "map/nodes/level_select_button.h"
#include "map/nodes/node_pool.h"

namespace {

constexpr float kAvatarMoveSeconds = 1;
constexpr Vec2 kCircleOffset{0, -0.18f};
constexpr float kJumpPeakScale = 1.5f;
// The tutorial's sweep turns round at level 21.
constexpr int kTutorialTopIndex = 20;
constexpr float kTutorialArrivalDistance = 0.1f;

} // namespace

bool LevelSelectButtonSpawner::IsOnWater(int level) {
    // 80 and 81 stand on the island.
    const int inLap = level % MapRoad::kLevelsPerLap;
    return (inLap >= 72 && inLap <= 79) || (inLap >= 82 && inLap <= 91);
}

Routine LevelSelectButtonSpawner::DoInitialize() {
    m_canUsedMap = false;
    LoadTargetDatas();
    co_await NextFrame{};

    const EventRemoteConfigures& events = RemoteConfigManager::Instance().EventConfigures();
    const EventRemoteData* unlockLevel = events.GetEventByAttribute(events.GetUnlockLevelEventAttribute());
    // Without event data the list is empty, so no node is lent a box.
    m_rewardLevelList = unlockLevel ? unlockLevel->progressPoints : std::vector<int>{};
    co_await NextFrame{};

    SpawnNodes();
    co_await NextFrame{};
    m_canUsedMap = true;
}

void LevelSelectButtonSpawner::LoadTargetDatas() {
    m_targetList = TargetOnMap::LoadList(kTargetListPath);
    int level = 0;
    // The counter steps before the lookup, so the first target is matched with level 1. A target
    // keeps its own icon when the table has none for its level.
    for (TargetOnMap& target : m_targetList)
        if (const TargetIconByLevelData* row = iconTargetByLevelConfig.GetTargetIconByLevel(++level); row && row->icon)
            target.icon = row->icon;
}

int LevelSelectButtonSpawner::LevelCount() const {
    return std::min(static_cast<int>(m_targetList.size()), database->Count());
}

// An index equals the number of the level before it, so returning N focuses level N + 1. With 12
// levels won, replaying level 5 gives min(5, 12) = 5, level 6; losing level 13 gives min(13, 12) =
// 12, level 13 again. Once every level is won the clamp holds the last node, and the inner max
// keeps the upper bound from falling to -1 on an empty map.
int LevelSelectButtonSpawner::FocusIndex() const {
    const bool cameFromLevel =
        DataManager::LastPlayedLevel() >= 0 && DataManager::SelectedLevelMode() == LevelMode::NORMAL;
    // After a loss the level played last is one past those won, and the node after it is still locked.
    const int highest = DataManager::GetHighestLevel();
    const int level = cameFromLevel ? std::min(DataManager::LastPlayedLevel(), highest) : highest;
    return std::clamp(level, 0, std::max(LevelCount() - 1, 0));
}

Vec2 LevelSelectButtonSpawner::WorldPositionOf(int index) const {
    return m_nodeContainer->ToWorld(database->At(index).position);
}

Rect LevelSelectButtonSpawner::WorldFootprintOf(int index) const {
    const int level = database->At(index).levelID;
    const Rect footprint =
        LevelSelectButton::Footprint(IsOnWater(level), std::ranges::count(m_rewardLevelList, level) > 0);
    const Vec2 place = WorldPositionOf(index);
    return {place + footprint.min, place + footprint.max};
}

void LevelSelectButtonSpawner::MoveCameraTo(float y) {
    GetNode().SetPosition({GetNode().Position().x, y});
}

void LevelSelectButtonSpawner::SpawnNodes() {
    for (int i = 0; i < m_nodeAmountLimit; ++i)
        m_nodeList.push_back(
            Engine::Templates::Instantiate(LevelSelectButton::kTemplatePath, NodePool::kParked, m_nodeContainer)
                .Get<LevelSelectButton>());
    SpawnGiftBoxes();

    const int focus = FocusIndex();
    MoveCameraTo(WorldPositionOf(focus).y);
    int index = NodePool::WindowStart(focus, m_nodeAmountLimit, LevelCount());
    // With fewer levels than nodes, the nodes left over stay parked and keep level 0.
    for (const Ref<LevelSelectButton>& node : m_nodeList)
        if (index < LevelCount())
            ConfigureNode(*node, index++);
}

void LevelSelectButtonSpawner::SpawnGiftBoxes() {
    for (int i = 0; i < m_giftBoxAmountLimit; ++i)
        m_giftBoxList.push_back(
            Engine::Templates::Instantiate(GiftBoxButton::kTemplatePath, NodePool::kParked).Get<GiftBoxButton>());
}

void LevelSelectButtonSpawner::ConfigureNode(LevelSelectButton& node, int index) {
    const LevelSelectData& entry = database->At(index);
    // The box belonged to the node's old level.
    node.RemoveGiftBox();
    node.Occupy(entry, DataManager::GetHighestLevel());
    node.ConfigureIcon(m_targetList.at(static_cast<std::size_t>(index)).icon);
    node.ConfigureNodeOnWater(IsOnWater(entry.levelID));
    ShowStarAtLevel(entry.levelID, node);
}

void LevelSelectButtonSpawner::ShowStarAtLevel(int levelIndex, LevelSelectButton& levelButton) {
    const bool hasResult = DataManager::HasResultForLevel(levelIndex);
    levelButton.ConfigureStars(hasResult ? DataManager::GetStarsByLevel(levelIndex) : LevelSelectButton::kNoStars);
}

void LevelSelectButtonSpawner::Update() {
    if (m_canUsedMap && NodePool::HasTravelled(m_lastPosition, GetNode().Position(), m_minUpdateRange))
        UpdateNodes();
}

void LevelSelectButtonSpawner::UpdateNodes() {
    // Node heights are local to the container, so the camera is taken into that space before they
    // are compared.
    const float cameraY = m_nodeContainer->ToLocal(GetNode().Position()).y;
    for (const Ref<LevelSelectButton>& node : m_nodeList) {
        const float height = node->GetNode().LocalPosition().y - cameraY;
        if (const auto level =
                NodePool::RecycledLevel(node->LevelId(), height, offsetMaxY, m_nodeAmountLimit, LevelCount()))
            ConfigureNode(*node, *level - 1);
    }
    // A second pass, since recycling in the first may have returned boxes that these nodes can now
    // take.
    for (const Ref<LevelSelectButton>& node : m_nodeList)
        UpdateGiftBox(*node, cameraY);
}

void LevelSelectButtonSpawner::UpdateGiftBox(LevelSelectButton& node, float cameraY) {
    const int level = node.LevelId();
    if (level <= DataManager::GetHighestLevel() || std::ranges::count(m_rewardLevelList, level) == 0) {
        node.RemoveGiftBox();
        return;
    }
    if (!node.HasGiftBox()) {
        const auto free =
            std::ranges::find_if(m_giftBoxList, [](const Ref<GiftBoxButton>& box) { return !box->IsUsed(); });
        // All boxes are lent out: the node goes without and asks again on the next update.
        if (free == m_giftBoxList.end())
            return;
        node.AddGiftBox(**free);
        const bool revealed = MapController::instance()->HasShownUnlockLevelTutorial();
        (*free)->GetNode().SetActive(revealed);
        // Must follow AddGiftBox, whose Configure call makes the box selectable again.
        if (!revealed)
            (*free)->DisableSelection();
    }
    const Ref<GiftBoxButton> box = node.GiftBox();
    // IDLE lets each lent box fall once, as the fall moves it on to ANIMATING. The difference is
    // signed: a node at 31 with the camera at 30 gives 1 < 2 and qualifies, and so does one below
    // the camera.
    if (m_tutorialMode && node.GetNode().LocalPosition().y - cameraY < offsetTutorialY &&
        box->State() == GiftBoxButton::AnimationState::IDLE) {
        box->GetNode().SetActive(true);
        box->AnimateFalling();
    }
}

void LevelSelectButtonSpawner::ShowUnlockLevelTutorial(Action onCompleted) {
    m_onCompleteUnlockLevelTutorial = std::move(onCompleted);
    // A second sweep would fight the first over the camera, and take a point on its way for the start.
    if (std::exchange(m_tutorialMode, true))
        return;
    m_originalPosY = GetNode().Position().y;
    m_tutorialTargetLevelPosY = WorldPositionOf(kTutorialTopIndex).y;
    StartRoutine(DoMoveTutorialCamera());
}

Routine LevelSelectButtonSpawner::DoMoveTutorialCamera() {
    const auto cameraY = [this] { return GetNode().Position().y; };
    while (cameraY() <= m_tutorialTargetLevelPosY) {
        MoveCameraTo(cameraY() + m_tutorialMoveUpVelocity * Engine::Time::Delta());
        co_await NextFrame{};
    }
    while (cameraY() - m_originalPosY >= kTutorialArrivalDistance) {
        // The max stops a long frame from passing the start: 0.6 above it, a 0.1 s frame would
        // move 1 down and is held at the start.
        MoveCameraTo(std::max(cameraY() + m_tutorialMoveDownVelocity * Engine::Time::Delta(), m_originalPosY));
        co_await NextFrame{};
    }
    MoveCameraTo(m_originalPosY);
    co_await NextFrame{};

    m_tutorialMode = false;
    // Covers the whole pool, lent or parked, so boxes hidden and locked before the tutorial become
    // visible and can be tapped.
    for (const Ref<GiftBoxButton>& box : m_giftBoxList) {
        box->GetNode().SetActive(true);
        box->EnableSelection();
    }
    Invoke(m_onCompleteUnlockLevelTutorial);
}

Routine LevelSelectButtonSpawner::DoMoveAvatar(Action onMoveCompleted) {
    circle->SetActive(false);
    const int focus = FocusIndex();
    const Vec2 goal = WorldPositionOf(focus);
    // Only the step forward is walked: with focus 5 the avatar goes from index 4 to 5 in 1 s. In
    // other cases it is put straight on its goal.
    if (DataManager::NextAction() == DataManager::Action::NEXT && focus >= 1) {
        avatar->SetPosition(WorldPositionOf(std::max(focus - 1, 1)));
        Tween::Move(avatar, goal, kAvatarMoveSeconds);
        co_await Seconds{kAvatarMoveSeconds};
    } else {
        avatar->SetPosition(goal);
    }
    // The focus is an index, hence the + 1 for the level. If no pooled node holds that level, the
    // ring stays hidden and nothing jumps, but the callback still runs.
    if (const Ref<LevelSelectButton> node = NodePool::FindLevel(m_nodeList, focus + 1)) {
        circle->SetActive(true).SetPosition(goal + kCircleOffset);
        JumpAndScale(*node);
    }
    co_await NextFrame{};
    Invoke(onMoveCompleted);
}

void LevelSelectButtonSpawner::JumpAndScale(LevelSelectButton& node) {
    node.JumpAndScale(1, kJumpPeakScale);
}

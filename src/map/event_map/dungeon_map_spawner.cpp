/*
 * Adapts the general MapSpawner to the event maps: the selected level mode decides where progress,
 * rewarded levels and targets come from. ConfigureSingleNode reads the list that
 * ConfigureRewardLevelList fills, so the list must be ready before the nodes are configured.
 */
#include "map/event_map/dungeon_map_spawner.h"

#include "board/model/ball_type.h"
#include "core/persistence/data_manager.h"
#include "events/live_events.h"
#include "map/event_map/dungeon_level_node.h"
#include "map/event_map/dungeon_map_controller.h"
#include "map/event_map/event_map_art.h"

#include <algorithm>

namespace {

// Not even the first level is open: without its event nobody knows which series to play.
constexpr int kAllLocked = -1;

bool IsInMode(LevelMode mode) {
    return DataManager::SelectedLevelMode() == mode;
}

bool IsOnEventMap() {
    return EventMapArt::Of(DataManager::SelectedLevelMode()) != nullptr;
}

} // namespace

// A mode that is neither normal nor on an event map leaves the number as it was.
void DungeonMapSpawner::ConfigureHighestPlayedLevel() {
    if (IsInMode(LevelMode::NORMAL)) {
        m_highestPlayedLevel = DataManager::GetHighestLevel();
    } else if (IsOnEventMap()) {
        const EventInstance eventAtt = DungeonMapController::GetCurrentDungeonEventAtt();
        m_highestPlayedLevel = eventAtt ? eventAtt->progressPoint : kAllLocked;
    }
}

void DungeonMapSpawner::ConfigureRewardLevelList() {
    const EventInstance eventAtt = IsInMode(LevelMode::NORMAL) ? LiveEvents().GetUnlockLevelEventAttribute()
                                                               : DungeonMapController::GetCurrentDungeonEventAtt();
    const EventRemoteData* event = LiveEvents().GetEventByAttribute(eventAtt);
    // Without an event the list is emptied, and GiftBoxOf then finds a box for no level.
    m_rewardedLevels = event ? event->progressPoints : std::vector<int>{};
}

void DungeonMapSpawner::LoadTargetDatas() {
    const EventRemoteData* tournament = LiveEvents().GetEventByAttribute(LiveEvents().GetTournamentEvent());
    // All levels of a tournament share one target, so the list is filled here and not loaded. The
    // max matters: a negative last target would turn into a huge size.
    if (IsInMode(LevelMode::TOURNAMENT) && tournament)
        m_targetList.assign(static_cast<std::size_t>(std::max(tournament->LastTarget(), 0)),
                            TargetOnMap::OfType(static_cast<int>(BallType::QuestFlumo)));
    else
        MapSpawner::LoadTargetDatas();
}

void DungeonMapSpawner::ConfigureSingleNode(BaseLevelNode& node, const LevelSelectData& positionData,
                                            const TargetOnMap& targetData) {
    MapSpawner::ConfigureSingleNode(node, positionData, targetData);
    // The cast throws for any other kind of node, so this spawner must work with the
    // DungeonLevelNode template.
    auto& levelNode = dynamic_cast<DungeonLevelNode&>(node);
    levelNode.ConfigureIcon(targetData.icon);
    // In other modes the gift box stays hidden, as Build left it.
    if (IsOnEventMap()) {
        const Sprite giftBox = GiftBoxOf(node.LevelId());
        levelNode.ConfigureGiftBox(static_cast<bool>(giftBox), giftBox);
    }
}

Sprite DungeonMapSpawner::GiftBoxOf(int level) const {
    const auto found = std::ranges::find(m_rewardedLevels, level);
    if (found == m_rewardedLevels.end())
        return {};
    // The lists are matched from their ends, so that the last reward has the biggest box.
    const std::ptrdiff_t reward = found - m_rewardedLevels.begin();
    const std::ptrdiff_t boxes = std::ssize(giftboxSprites);
    // With 5 boxes, 3 rewards take the boxes at 2, 3 and 4. With 3 boxes, 4 rewards come to -1, 0,
    // 1 and 2, and the max below lifts the first to 0.
    const std::ptrdiff_t box = reward < boxes ? reward + boxes - std::ssize(m_rewardedLevels) : boxes - 1;
    // At least one box must be set, since at() throws on an empty list.
    return giftboxSprites.at(static_cast<std::size_t>(std::max<std::ptrdiff_t>(box, 0)));
}

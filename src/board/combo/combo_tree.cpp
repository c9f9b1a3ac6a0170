/*
 * Runs the tree beside the cannon with two separate records: the step, which counts combos and
 * wraps, and the state, which follows the clips. The controller first moves the step and then
 * calls the matching clip method. A booster is spawned into the bubble at ComboX3, or at ComboX5
 * if there is none yet, and is handed over through a callback in the middle of the reward clip.
 * Losing the combo clears the step and despawns a booster that is still held.
 */
#include "board/combo/combo_tree.h"

#include "board/grid/board_logic.h"
#include "board/level/level_data.h"
#include "board/model/balls_configure.h"
#include "board/settings/board_constants.h"
#include "board/settings/booster_configures.h"
#include "board/view/base_ball_view.h"
#include "board/view/board_spawner.h"
#include "core/audio/sound_manager.h"
#include "core/persistence/data_manager.h"
#include "core/remote_config/records/combo_reward_configures.h"
#include "core/remote_config/remote_config_manager.h"
#include "engine/core/random.h"
#include "engine/render/sprite_renderer.h"
#include "engine/skeleton/skeleton.h"
#include "engine/text/text.h"

#include <optional>
#include <utility>

namespace {

constexpr float kBoosterGrowSeconds = 0.5f;
// The point of the reward clip at which the tree lets go of the booster.
constexpr float kRewardMoment = 1;

// The remote table's choice for this level, or else one from the level's own list.
std::optional<BallType> PickRewardType() {
    // A missing or empty remote list falls through to the level's own rewards. An id that matches
    // no booster does not: it yields no reward.
    const ComboRewardConfigures& remote = RemoteConfigManager::Instance().RM_ComboRewardConfigures();
    const auto* ids = remote.GetComboRewardByLevel(DataManager::SelectedLevel(), DataManager::SelectedLevelMode());
    if (ids && !ids->empty()) {
        const BoosterField* booster =
            BoosterConfigures::Shipped().GetBoosterById(Engine::Random::Generator().Pick(*ids));
        return booster ? std::optional(booster->type) : std::nullopt;
    }
    const std::vector<BallType>& types = BoardSpawner::Instance().Logic().LevelInfo().comboBoosterRewards;
    return types.empty() ? std::nullopt : std::optional(Engine::Random::Generator().Pick(types));
}

} // namespace

// Hides the lock, so LockCombo has to be called after this to stay visible.
void ComboTree::Start() {
    lockContainer->SetActive(false);
    HideEffects();
    AnimateIdle();
}

bool ComboTree::IsFinalCombo() const {
    return m_currentCombo == Constants::FINAL_TREE_COMBO_COUNT;
}

void ComboTree::GotCombo() {
    // Steps run from 1 to the final one and wrap: with a final step of 6, 0 gives 1, 5 gives 6,
    // and 6 gives 1.
    m_currentCombo = m_currentCombo % Constants::FINAL_TREE_COMBO_COUNT + 1;
}

void ComboTree::GotFinalCombo() {
    m_currentCombo = Constants::FINAL_TREE_COMBO_COUNT;
}

void ComboTree::LostCombo() {
    m_currentCombo = 0;
    // An idle tree has grown nothing, so it loses the combo without a clip or a sound.
    if (m_state != State::IDLE) {
        AnimateLostCombo();
        SoundManager::Instance().PlayLostCombo();
    }
    HideEffects();
    // Empties the ref before despawning, so no stale booster remains. One already handed over is
    // no longer held here and is left alone.
    if (const Ref<BaseBallView> booster = std::exchange(m_loadedBooster, {}))
        BoardSpawner::Instance().Despawn(booster->GetNode());
}

void ComboTree::LockCombo(int levelUnlockIndex) {
    topBubbleSpriteRenderer->GetNode().SetActive(false);
    lockContainer->SetActive(true);
    lockLevelText->SetText(std::to_string(levelUnlockIndex));
}

void ComboTree::ComboX3() {
    ShowEffects();
    SoundManager::Instance().PlayGotComboUp();
    m_state = State::COMBO_X3;
    // Ends the idle loop, which would otherwise wake from its delay and play the bored clip over
    // the grown tree.
    StopAllRoutines();
    StartRoutine(DoPlayThenLoop(comboX3Animation, idleX3Animation));
    SpawnBooster();
    onGotComboX3(GetNode());
}

// Spawns nothing, since the booster from the step before stays in the bubble.
void ComboTree::ComboX4() {
    m_state = State::COMBO_X4;
    StartRoutine(DoPlayThenLoop(comboX4Animation, idleX4Animation));
    SoundManager::Instance().PlayGotComboUp();
}

void ComboTree::ComboX5(Action onStartReward) {
    // A magic ball can jump here from an early step, before ComboX3 has spawned a booster. The
    // second check is still needed because SpawnBooster may find no reward.
    if (!m_loadedBooster)
        SpawnBooster();
    if (m_loadedBooster)
        m_loadedBooster->ConfigureBallInTopUI();

    // The clip depends on how far the tree has grown, so it must be chosen before the state
    // changes below. From IDLE the tree grows all the way, from COMBO_X3 it skips one stage.
    const std::string& clip = m_state == State::IDLE       ? zeroToX5Animation
                              : m_state == State::COMBO_X3 ? x3ToX5Animation
                                                           : comboX5Animation;
    m_state = State::COMBO_X5;
    StartRoutine(DoComboX5(clip, std::move(onStartReward)));
    SoundManager::Instance().PlayGotComboUp();
    // The booster passed here is empty when the level offers no reward.
    onGotComboX5(GetNode(), m_loadedBooster);
}

void ComboTree::SpawnBooster() {
    const std::optional<BallType> type = PickRewardType();
    // Boosters are looked up with subtype 0 and no shield. A type without such an entry leaves the
    // bubble as it was.
    const BallStats* stats = type ? BallsConfigure::Shipped().GetBallByType(*type, 0, ShieldType::None) : nullptr;
    if (!stats)
        return;
    m_loadedBooster = BoardSpawner::Instance().SpawnBall(*stats, {}, boosterPointTransform);
    // Starts at scale 0 so that the ball grows to full size in half a second.
    m_loadedBooster->GetNode().SetLocalPosition({}).SetLocalScale(0);
    m_loadedBooster->DoScale({1, 1}, kBoosterGrowSeconds);
    m_loadedBooster->ConfigureBallInQueue();
}

void ComboTree::ChangeSortingOrder(int sortingOrder) {
    ConfigureSortingOrder(sortingOrder);
    // The bubble stays one above the tree: 6 over 5 at rest, 502 over 501 in the spotlight.
    topBubbleSpriteRenderer->SetSortingOrder(sortingOrder + 1);
}

void ComboTree::ShowEffects() {
    loadingEffectGameObject->SetActive(true);
    topBubbleSpriteRenderer->SetSprite(normalBubbleSprite);
}

void ComboTree::HideEffects() {
    loadingEffectGameObject->SetActive(false);
    topBubbleSpriteRenderer->SetSprite(grayBubbleSprite);
}

void ComboTree::AnimateIdle() {
    StartRoutine(DoIdle());
}

void ComboTree::AnimateLostCombo() {
    StartRoutine(DoLostCombo());
}

Routine ComboTree::DoIdle() {
    // Tested only between rounds, so a state change alone does not cut short a running delay or
    // clip.
    while (m_state == State::IDLE) {
        PlayLooping(idleAnimation);
        co_await Seconds{Engine::Random::Range(minimumDelay, maximumDelay)};
        co_await PlayOnce(boringAnimation);
    }
}

// Takes the clip name by value, as the routine outlives the call that started it.
Routine ComboTree::DoComboX5(std::string clip, Action onStartReward) {
    co_await PlayOnce(clip);
    characterAnimation->Play(rewardComboAnimation);
    co_await Seconds{kRewardMoment};
    // The callback reads LoadedBooster, so it has to run before the ref is cleared.
    Invoke(onStartReward);
    // The ammo owns it now.
    m_loadedBooster = {};
    // Waits out the rest of the clip: one of 2.5 seconds leaves 1.5 here.
    co_await Seconds{characterAnimation->CurrentDuration() - kRewardMoment};
    // Must precede AnimateIdle, whose loop ends at once in any other state.
    m_state = State::IDLE;
    AnimateIdle();
}

Routine ComboTree::DoLostCombo() {
    // The state still names the stage that was lost, which selects the clip. It becomes IDLE only
    // after that clip has finished.
    switch (m_state) {
    case State::COMBO_X3:
        co_await PlayOnce(lostComboX3Animation);
        break;
    case State::COMBO_X4:
        co_await PlayOnce(lostComboX4Animation);
        break;
    case State::COMBO_X5:
        co_await PlayOnce(lostComboX5Animation);
        break;
    case State::IDLE:
        co_return;
    }
    m_state = State::IDLE;
    AnimateIdle();
}

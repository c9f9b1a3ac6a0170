/*
 * Judges each turn once and passes the verdict to the score, the tree, the lettering and the glow.
 * An ordinary combo or a miss is settled within HandleTurn, while special balls settle it later
 * through the public callbacks. The final step is a chain of callbacks: the tree plays its clip,
 * the ammo takes the booster, and only then does the state return to IDLE. Configure must run
 * first, since it fetches the objects that the other methods use.
 */
#include "board/combo/combo_controller.h"

#include "board/cannon/cannon_ammo.h"
#include "board/cannon/cannon_display.h"
#include "board/cannon/cannon_manager.h"
#include "board/combo/combo_effect.h"
#include "board/combo/combo_shadow.h"
#include "board/combo/combo_text.h"
#include "board/combo/combo_tree.h"
#include "board/flow/game_manager.h"
#include "board/grid/board_logic.h"
#include "board/settings/board_constants.h"
#include "board/turn/board_manager.h"
#include "board/view/board_spawner.h"
#include "board/view/prefab_manager.h"
#include "core/audio/sound_manager.h"
#include "core/persistence/data_manager.h"
#include "core/remote_config/records/combo_reward_configures.h"
#include "core/remote_config/remote_config_manager.h"
#include "level_ui/board_gui_manager.h"

#include <utility>

namespace {

constexpr std::size_t kBallsForACombo = 2;
constexpr int kFinalStep = Constants::FINAL_TREE_COMBO_COUNT;
constexpr float kClockBlastSeconds = 1;

int UnlockLevel() {
    return RemoteConfigManager::Instance().RM_ComboRewardConfigures().GetLevelUnlockByMode(
        DataManager::SelectedLevelMode());
}

bool IsTreeUnlocked() {
    return DataManager::SelectedLevel() >= UnlockLevel();
}

} // namespace

// Needs the game manager with its board and cannon in place, and a MagicComboController on this
// same node. The tree shows its lock only in NORMAL mode, although IsTreeUnlocked holds back the
// tree's rewards in every mode.
void ComboController::Configure() {
    const Ref<Zorvik::GameManager> game = Zorvik::GameManager::s_Instance();
    m_BoardDisplay = game->Board()->Display();
    m_Logic = game->Board()->Logic();
    m_Ammo = game->Cannon()->Ammo();
    m_CannonDisplay = game->Cannon()->Display();
    m_state = State::IDLE;

    if (!IsTreeUnlocked() && DataManager::SelectedLevelMode() == LevelMode::NORMAL)
        m_comboTree->LockCombo(UnlockLevel());
    m_magicComboController = GetNode().Get<MagicComboController>();
    m_magicComboController->Configure(this);
}

void ComboController::HandleTurn() {
    // Lets the first clock of the new turn end the run again.
    m_processedLostComboByClockBall = false;
    m_state = State::PROCESSING;

    // After a clock, a dark or a magic ball the state stays PROCESSING until that ball reports back.
    ScoreSystem& score = m_Logic->ScoreHandler();
    // The order of the checks sets the priority: a clock outranks everything, and a turn that pops
    // fewer than two balls ends the run even if a dark or magic ball is among them.
    if (m_Logic->CheckIfLostComboByClockBall()) {
        score.LostCombo();
    } else if (m_Logic->ShouldPopBalls().size() < kBallsForACombo) {
        score.LostCombo();
        HideComboEffect();
    } else if (m_Logic->CheckIfContainsDarkBall()) {
        m_magicComboController->ConfigureType(MagicComboController::Type::DARK_POWER);
        // Only the score drops now. The tree and the glow follow when ComboByDarkBubble is called.
        score.LostCombo();
    } else if (m_Logic->CheckIfContainsMagicBall()) {
        // Sets the step to the last one at once, so that the later ComboByMagicBubble call goes
        // straight to the reward.
        m_comboTree->GotFinalCombo();
        m_magicComboController->ConfigureType(MagicComboController::Type::MAGIC);
    } else {
        score.GotCombo();
        // Must come before ShowComboEffect, which reads the tree's step to choose the lettering
        // and the clip.
        m_comboTree->GotCombo();
        ShowComboEffect();
    }
}

void ComboController::ShowComboEffect() {
    m_CannonDisplay->GetComboEffect()->GotCombo();
    // With a final step of 6, step 4 calls ComboX3, step 5 calls ComboX4 and step 6 starts the
    // reward. A locked tree skips all three and the turn goes on at once.
    const int step = m_comboTree->CurrentCombo();
    m_comboText->Show(step);

    if (IsTreeUnlocked()) {
        switch (step) {
        case kFinalStep - 2:
            m_comboTree->ComboX3();
            break;
        case kFinalStep - 1:
            m_comboTree->ComboX4();
            break;
        case kFinalStep:
            StartFinalCombo();
            // Leaves the state at PROCESSING, so the turn waits until FinishReward.
            return;
        default:
            break;
        }
    }
    m_state = State::IDLE;
}

void ComboController::StartFinalCombo() {
    m_BoardDisplay->ShowShadowBackground(ComboShadow::kSpotlightOrder, ComboShadow::kSpotlightOpacity, false);
    m_comboTree->ChangeSortingOrder(ComboShadow::kSpotlightOrder + 1);
    m_comboTree->ComboX5(WhileAlive([this] { HandOverReward(); }));
}

// Runs inside the tree's reward routine, which drops its booster as soon as this returns. The
// booster must therefore be passed on here and not later.
void ComboController::HandOverReward() {
    SoundManager::Instance().PlayGotComboRewarded();
    m_comboTree->ChangeSortingOrder(ComboTree::kRestingOrder);
    m_Ammo->RewardBoosterByCombo(m_comboTree->LoadedBooster(), WhileAlive([this] { FinishReward(); }));
}

void ComboController::FinishReward() {
    m_BoardDisplay->HideShadowBackground(ComboShadow::kBackdropOrder, ComboShadow::kFadeSeconds, 0, false);
    onRewardedBoosterByCombo();
    m_comboTree->HideEffects();
    m_state = State::IDLE;
}

void ComboController::HideComboEffect() {
    m_CannonDisplay->GetComboEffect()->LostCombo();
    m_comboTree->LostCombo();
    m_state = State::IDLE;
}

void ComboController::HideComboByClockBall() {
    // The exchange sets the flag and returns its old value, so the first clock passes and later
    // ones stop here.
    if (std::exchange(m_processedLostComboByClockBall, true))
        return;
    HideComboEffect();
    BoardSpawner& spawner = BoardSpawner::Instance();
    Node& blast = spawner.SpawnOutsidePool(PrefabManager::ClockBallExplodeParticle,
                                           m_comboTree->boosterPointTransform->Position());
    spawner.DespawnAfterDelay(blast, kClockBlastSeconds);
}

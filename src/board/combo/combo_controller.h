// Counts the run of turns that pop at least two balls, and drives the tree, the lettering and the glow that show it.
//
// Three counters are kept apart: the tree's step (0 to 6, then round again), the effect's run length, and the score
// system's combo, which sets the score factor.
#pragma once

#include "balls/combo/magic_combo_controller.h"
#include "core/base_behaviour.h"

class BoardGUIManager;
class BoardLogic;
class ComboEffect;
class ComboText;
class ComboTree;
namespace Zorvik::Cannon {
class CannonAmmo;
class CannonDisplay;
} // namespace Zorvik::Cannon

class ComboController : public BaseBehaviour {
public:
    enum class State { IDLE, PROCESSING };

    ComboController(Ref<ComboTree> tree, Ref<ComboText> text) : m_comboTree(tree), m_comboText(text) {}

    // The turn does not end while it is PROCESSING.
    State ComboState() const { return m_state; }
    Ref<ComboTree> Tree() const { return m_comboTree; }

    void Configure();
    // Once a turn, before the balls pop.
    void HandleTurn();
    void Reset() {}

    // One step up, and the end of the run.
    void ShowComboEffect();
    void HideComboEffect();

    void ComboByMagicBubble() { ShowComboEffect(); }
    void ComboByDarkBubble() { HideComboEffect(); }
    void PopMagicBall(MagicComboController::Type type, Ref<MagicBallAnimation> character, Action onFinish) {
        m_magicComboController->PopMagicBall(type, character, std::move(onFinish));
    }
    // However many clocks pop in a turn, they end the run once.
    void HideComboByClockBall();

    // The tree's booster has arrived in the cannon.
    Signal<> onRewardedBoosterByCombo;

private:
    void StartFinalCombo();
    void HandOverReward();
    void FinishReward();

    State m_state = State::IDLE;
    Ref<MagicComboController> m_magicComboController;
    Ref<ComboTree> m_comboTree;
    Ref<ComboText> m_comboText;
    Ref<BoardGUIManager> m_BoardDisplay;
    Ref<Zorvik::Cannon::CannonDisplay> m_CannonDisplay;
    Ref<BoardLogic> m_Logic;
    Ref<Zorvik::Cannon::CannonAmmo> m_Ammo;
    bool m_processedLostComboByClockBall = false;
};

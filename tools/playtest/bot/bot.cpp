/*
 * Plays a level in a loop: wait until the cannon can aim, choose an angle, swap if the plan asks
 * for it, and shoot. The waiting does the rest of the work: each time its condition is tested, it
 * notes the result so far, decides whether the play is over, and otherwise presses whatever button
 * leads on. The notes gather in m_result, which is returned as it stands when the waiting reports
 * the end.
 */
#include "playtest/bot/bot.h"

#include "board/cannon/cannon_ammo.h"
#include "board/cannon/cannon_input.h"
#include "board/cannon/cannon_manager.h"
#include "board/flow/game_manager.h"
#include "board/grid/board_logic.h"
#include "board/level/level_data.h"
#include "board/turn/board_manager.h"
#include "core/const.h"
#include "core/persistence/player_pref_utils.h"
#include "platform/ads/ads.h"
#include "playtest/bot/look.h"
#include "playtest/commands.h"
#include "playtest/driver.h"
#include "playtest/level_controls.h"

namespace Playtest {
namespace {

using Zorvik::Cannon::CannonInput;

constexpr char kTutorialPopup[] = "Tutorial Popup";

// An empty name means that no popup is open. A popup that gets false here ends the play.
bool IsOnTheWay(const std::string& popup) {
    // The first more-moves offer is opened by its tutorial, and is free.
    const bool isTutorialOffer = popup == Const::POPUP_MORE_MOVES &&
                                 !PlayerPrefUtils::GetBool(PlayerPrefConsts::SAVE_HAS_SHOWN_MORE_MOVES_BEFORE);
    return popup.empty() || popup == Const::POPUP_OBJECTIVE || popup == kTutorialPopup || isTutorialOffer;
}

// A win sweeps the board, and scores what was left on it, a second before it is booked.
bool HasBeenSwept(const Zorvik::Board::BoardManager& board) {
    const BoardLogic& logic = *board.Logic();
    return board.State() == Zorvik::Board::BoardState::WaitingForNextTurn && logic.DidReachFinalTarget() &&
           logic.ShouldDropBalls().empty() && logic.Balls().empty();
}

class Bot {
public:
    Bot(Driver& driver, BotSkill skill, BotStop stop) : m_driver(driver), m_skill(skill), m_stop(stop) {}

    BotResult Play() {
        while (WaitForTurn()) {
            // The random bot has no plan, and the careful one has none when no shot is in sight;
            // both then shoot at a random angle.
            const std::optional<Plan> plan =
                m_skill == BotSkill::Careful ? PlanShot(Look(*RunningBoard())) : std::nullopt;
            // Has to come before the swaps and the shot, since it counts them in advance.
            NoteMovesNeeded(plan ? plan->swaps : 0);
            for (int i = 0; plan && i < plan->swaps; ++i) {
                m_driver.Tap("swap");
                // The cannon must be aiming again before the next swap or the shot, and the play
                // may end in the meantime.
                if (!WaitForTurn())
                    return m_result;
            }
            Shoot(m_driver,
                  plan ? plan->angle : m_driver.Chance().Range(CannonInput::kMinAngle, CannonInput::kMaxAngle));
        }
        return m_result;
    }

private:
    // False once the bot's part is over.
    bool WaitForTurn() {
        bool isOver = false;
        m_driver.RunUntil(
            [&] {
                // The notes come first, because the next line tests the win they record, and
                // because the last state must be noted before the waiting ends.
                TakeNotes();
                isOver = !IsOnTheWay(TopPopup()) || (m_stop == BotStop::AtVerdict && m_result.won);
                if (isOver || IsAiming())
                    return true;
                ClearTheWay();
                return false;
            },
            "the next turn");
        return !isOver;
    }

    void TakeNotes() {
        const Ref<Zorvik::Board::BoardManager> board = RunningBoard();
        // Once a win is noted, the shots and score stay as they were at that moment. Without a
        // board the last notes stand.
        if (!board || m_result.won)
            return;
        m_result.shots = board->Cannon()->ShootedBallCount();
        m_result.won = m_stop == BotStop::AtVerdict
                           ? HasBeenSwept(*board)
                           : Zorvik::GameManager::s_Instance()->State() == Zorvik::GameState::Win;
        m_result.score = static_cast<int>(board->Logic()->ScoreHandler().CurrentScore());
    }

    void NoteMovesNeeded(int swaps) {
        const Zorvik::Board::BoardManager& board = *RunningBoard();
        const int spent = board.GetLevelData()->availableBallAmount - board.Ammo()->BallAmount();
        // With 20 moves given and 14 balls left, 6 are spent, so this shot needs 7 moves, or 8
        // after one swap, which needs a second ball in hand. The maximum is kept because the spent
        // count drops if balls are added.
        m_result.movesNeeded = std::max(m_result.movesNeeded, spent + 1 + swaps);
    }

    void ClearTheWay() {
        const Ref<Zorvik::Board::BoardManager> board = RunningBoard();
        // Without a popup, an ad or a board that waits for a shot or has its touch input off,
        // there is nothing to press, and the bot just waits.
        const bool isHeldUp = !TopPopup().empty() || Platform::GetAds().HoldsFocus() ||
                              (board && (board->IsWaitingForShot() || !board->Cannon()->Input()->IsTouchEnabled()));
        if (!isHeldUp)
            return;

        const std::vector<TapTarget> buttons = m_driver.Buttons();
        // The names are in order of preference. One tap ends the search, as the list of buttons
        // may be out of date after it.
        for (const char* name : {"tutorial", "play", "continue", "close"}) {
            if (const auto button = std::ranges::find(buttons, name, &TapTarget::name); button != buttons.end()) {
                m_driver.Tap(button->position);
                return;
            }
        }
    }

    Driver& m_driver;
    BotSkill m_skill;
    BotStop m_stop;
    BotResult m_result;
};

} // namespace

BotResult RunBot(Driver& driver, BotSkill skill, BotStop stop) {
    return Bot(driver, skill, stop).Play();
}

} // namespace Playtest

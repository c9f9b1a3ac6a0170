/*
 * Chooses a shot by playing the balls in hand at the cells in sight, each on its own copy of the
 * board, and pricing what comes of it. The shortlist of those that gain most at once is then
 * judged again, with a guess at what later shots could add, and the best sum wins. All prices rest
 * on a worth per cell, worked out once from the board before the shot. That works because cell
 * numbers stay the same on the copies.
 */
#include "playtest/bot/shot_planner.h"

#include "core/array_extensions.h"

#include <algorithm>

namespace Playtest {
namespace {

// Everything is priced in plain balls removed.
constexpr float kWin = 1000;
// Outweighs a win: a shot that wins but pops such a ball is still thousands below zero.
constexpr float kDeath = -5000;
constexpr float kTarget = 25;
constexpr float kMove = 5;
// A ball that adds or takes moves counts as three of them, so popping one changes the price by 15.
constexpr float kMovesInBall = 3;
constexpr float kKeepingCombo = 3;
constexpr float kRowScrolled = 3;
constexpr float kShieldShare = 0.8f;
constexpr float kClutter = -0.5f;
constexpr float kPairing = 0.5f;
// Just enough to prefer the shot without a swap when two are otherwise equal.
constexpr float kSwap = -0.01f;

// What a ball is worth more for lying next to a target; it fades with the distance.
constexpr float kNearTarget = 4;
// Once all the targets needed are in sight, balls far from them hardly matter.
constexpr float kIrrelevantBall = 0.3f;

// How much the shots after this one count: that of the ball in the basket, and those of colours yet to come.
constexpr float kNextShotShare = 0.7f;
constexpr float kLaterShotShare = 0.4f;
// The second look plays many more boards for each shot, so only this many get it.
constexpr std::ptrdiff_t kShortlist = 10;

class Planner {
public:
    explicit Planner(const Sight& sight) : m_sight(sight) {
        const SeenBoard& board = sight.board;
        std::vector<int> targets;
        for (int cell = 0; cell < board.CellCount(); ++cell) {
            if (!board.Holds(cell))
                continue;
            const SeenBall& ball = board.At(cell);
            if (ball.type == sight.targetType)
                targets.push_back(cell);
            // The colours on the board stand for the balls that may come later.
            if (ball.color != SeenBall::kUnknownColor && !ArrayExtensions::Contains(m_colors, ball.color))
                m_colors.push_back(ball.color);
        }
        // Must be settled before the worths, which read it. With hidden rows above, climbing pays
        // if fewer targets are in sight than are needed, say 3 of 5, or if the targets have to be
        // cut loose.
        m_mustClimb = sight.hasHiddenRows && (std::ssize(targets) < sight.targetsLeft || MustFall());
        for (int cell = 0; cell < board.CellCount(); ++cell)
            m_worth.push_back(WorthOf(cell, targets));
    }

    std::optional<Plan> Best() const {
        std::vector<Option> options;
        // A slot with the same ball as the first is passed over, as swapping to it would change
        // nothing.
        for (int slot = 0; slot < std::ssize(m_sight.queue); ++slot)
            if (slot == 0 || m_sight.queue[slot] != m_sight.queue[0])
                for (const Aim& aim : m_sight.aims)
                    options.push_back(Try(slot, aim));
        if (options.empty())
            return std::nullopt;

        // Stable, so that equals keep their order, with the lower slot first; max_element below
        // also takes the first of equals.
        std::ranges::stable_sort(options, std::greater{}, &Option::value);
        options.erase(options.begin() + std::min(kShortlist, std::ssize(options)), options.end());
        for (Option& option : options)
            option.value += Outlook(option);

        const Option& best = *std::ranges::max_element(options, {}, &Option::value);
        // The slot is also the number of swaps that bring its ball to the front.
        return Plan{best.slot, best.aim.angle};
    }

private:
    // One shot that was tried. Its `after` is the board it leaves behind, from which Outlook goes
    // on.
    struct Option {
        int slot;
        Aim aim;
        SeenBoard after;
        ShotResult result;
        float value;
    };

    // These targets cannot be popped, only cut loose.
    bool MustFall() const {
        return m_sight.targetType == BallType::QuestWorm || m_sight.targetType == BallType::QuestDefeatBall;
    }

    float WorthOf(int cell, const std::vector<int>& targets) const {
        const SeenBoard& board = m_sight.board;
        float nearness = 0;
        for (const int target : targets) {
            const bool isBelow = cell / board.Columns() > target / board.Columns();
            // For targets that have to fall, balls in lower rows count half.
            const float share = MustFall() && isBelow ? 0.5f : 1;
            nearness = std::max(nearness, share / static_cast<float>(std::max(1, board.Distance(cell, target))));
        }
        // Without the need to climb, a ball two steps from a target is worth 0.3 + 4 / 2 = 2.3.
        // The target's own cell has distance 0, which is raised to 1, and gives 4.3.
        return (m_mustClimb ? 1 : kIrrelevantBall) + kNearTarget * nearness;
    }

    int TargetsIn(const ShotResult& result) const {
        return static_cast<int>(std::ranges::count(result.losses, m_sight.targetType, &ShotResult::Loss::type));
    }

    static float SideEffectOfPopping(BallType type) {
        switch (type) {
        case BallType::DeathBall:
            return kDeath;
        case BallType::RemoveMovesBall:
            return -kMovesInBall * kMove;
        case BallType::AddMovesBall:
            return kMovesInBall * kMove;
        case BallType::DarkPowerBall:
            return -2 * kKeepingCombo;
        case BallType::MagicBall:
            return kKeepingCombo;
        default:
            return 0;
        }
    }

    float Gain(const SeenBoard& before, const SeenBoard& after, const ShotResult& result, int targetsLeft) const {
        const int targets = TargetsIn(result);
        // Meeting the goal replaces the price per target: two targets bring 50 while three are
        // needed, but 1000 when two are.
        float gain = targets >= targetsLeft ? kWin : kTarget * static_cast<float>(targets);
        // A ball that falls has no side effect, so a death ball can be dropped without the
        // penalty.
        for (const ShotResult::Loss& loss : result.losses)
            gain += m_worth[loss.cell] + (loss.hasFallen ? 0 : SideEffectOfPopping(loss.type));
        for (const int cell : result.brokenShields)
            gain += kShieldShare * m_worth[cell];
        if (!result.losses.empty())
            gain += kKeepingCombo;
        if (m_mustClimb)
            gain += kRowScrolled * static_cast<float>(before.LowestRow() - after.LowestRow());
        return gain;
    }

    Option Try(int slot, Aim aim) const {
        const SeenBall shot = m_sight.queue[slot];
        // The board is copied here, and the next line plays on that copy.
        Option option{slot, aim, m_sight.board, {}, kSwap * static_cast<float>(slot)};
        option.result = option.after.Play(aim.cell, shot);
        option.value += Gain(m_sight.board, option.after, option.result, m_sight.targetsLeft);

        // A ball that stays is in the way, unless it makes a pair for a later shot.
        if (option.result.hasStuck)
            option.value += m_worth[aim.cell] * (m_sight.board.IsIdle(aim.cell, shot) ? kClutter : kPairing);
        return option;
    }

    // A guess at what can be reached after the shot: what could be before, what it has laid open, and the cells
    // around a ball that stuck.
    std::vector<int> CellsInReachAfter(const Option& option) const {
        const SeenBoard& board = option.after;
        const int shot = option.aim.cell;
        std::vector<int> cells;
        const auto add = [&](int cell) {
            // A ball needs something to hang from: the top row or a neighbour that is still there
            // after the shot.
            bool hasSupport = cell < board.Columns();
            board.ForNeighbours(cell, [&](int next) { hasSupport = hasSupport || board.Holds(next); });
            if (hasSupport && !board.Holds(cell) && !ArrayExtensions::Contains(cells, cell))
                cells.push_back(cell);
        };

        for (const Aim& aim : m_sight.aims)
            add(aim.cell);
        for (const ShotResult::Loss& loss : option.result.losses)
            add(loss.cell);
        if (option.result.hasStuck)
            board.ForNeighbours(shot, [&](int next) {
                // Only the cells in the row below the stuck ball are added.
                if (next / board.Columns() > shot / board.Columns())
                    add(next);
            });
        return cells;
    }

    float BestGain(const SeenBoard& board, const std::vector<int>& cells, SeenBall shot, int targetsLeft) const {
        float best = 0;
        for (const int cell : cells) {
            // An idle ball removes nothing and gains nothing, so skipping it cannot change the
            // best, which starts at 0.
            if (board.IsIdle(cell, shot))
                continue;
            SeenBoard after = board;
            const ShotResult result = after.Play(cell, shot);
            best = std::max(best, Gain(board, after, result, targetsLeft));
        }
        return best;
    }

    float Outlook(const Option& option) const {
        const int targetsLeft = m_sight.targetsLeft - TargetsIn(option.result);
        // The win counts a second time, to stay ahead of shots that merely prepare one: those get
        // at most 0.7 + 0.4 of kWin here for the win itself.
        if (targetsLeft <= 0)
            return kWin;
        if (m_sight.queue.size() < 2)
            return 0;

        const std::vector<int> cells = CellsInReachAfter(option);
        // The ball that comes next in the queue, wrapping round: after slot 1 of two it is slot 0.
        const SeenBall next = m_sight.queue[(option.slot + 1) % m_sight.queue.size()];
        float outlook = kNextShotShare * BestGain(option.after, cells, next, targetsLeft);
        // The share is split evenly: with four colours each counts 0.1. If no colour is known, the
        // loop adds nothing.
        for (const int color : m_colors)
            outlook += kLaterShotShare / static_cast<float>(m_colors.size()) *
                       BestGain(option.after, cells, {BallType::ColorBall, color}, targetsLeft);
        return outlook;
    }

    const Sight& m_sight;
    std::vector<int> m_colors;
    std::vector<float> m_worth;
    bool m_mustClimb = false;
};

} // namespace

std::optional<Plan> PlanShot(const Sight& sight) {
    return Planner(sight).Best();
}

} // namespace Playtest

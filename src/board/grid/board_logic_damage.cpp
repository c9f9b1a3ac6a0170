// What a shot destroys, and when: the colour flood, the boosters' blasts and their chain.
#include "board/grid/board_logic.h"

#include "balls/color_ball_view.h"
#include "board/grid/unique_list.h"
#include "board/level/level_data.h"
#include "board/settings/board_constants.h"
#include "core/utils.h"
#include "engine/core/random.h"

namespace Utils = Zorvik::Utils;

// What one search over the board found. The touched flags concern the direct neighbours of the
// start ball alone. The count of matches can be smaller than the list of cells, which also holds
// iced, one-touch and controlled balls.
struct BoardLogic::Flood {
    Cells cells;
    /// The balls of a matching colour, the start ball among them.
    int matches = 1;
    bool touchedOneTouch = false;
    bool touchedPrickly = false;
    bool touchedSpike = false;
};

struct BoardLogic::BlastHit {
    int cell;
    // In seconds from the moment DoPopBalls starts, the same clock as a ball's damageTime.
    float time;
};

namespace {

constexpr int kSmallestMatch = 3;
constexpr int kFireballRings = 2;

// A lock is the one shield that colour passes through.
bool ShowsColor(const BaseBallView& ball) {
    return ball.Shield() == ShieldType::None || Utils::IsLockShield(ball.Shield());
}

bool CanMatch(const BaseBallView& ball) {
    return Utils::IsMatchableBall(ball.Type()) && ShowsColor(ball);
}

bool IsOneTouch(const BaseBallView& ball) {
    return Utils::IsOneTouchBall(BallStats(ball.Type(), ball.Subtype(), ball.Shield()));
}

void Hit(BaseBallView& ball, float time, DamageType type) {
    // The length of the effect depends on the type, so that goes in first.
    ball.Damage().damageType = type;
    ball.Damage().Clone(time, type, ball.GetPoppingBallParticleDuration());
}

// A random colour under ice becomes the colour that reached it.
void AdaptColorUnderIce(BaseBallView& iced, const BaseBallView& reachedBy, const LevelData& level) {
    const Ref<ColorBallView> ball = Ref<BaseBallView>(iced).As<ColorBallView>();
    if (!ball || !ball->IsRandomColor())
        return;
    // A rainbow reaches out in several colours and has no single one to hand on, so one is drawn
    // from the level's list, which RecalculateBoardAttribute never leaves empty. Ice further along
    // a rainbow's flood is reached by a coloured ball and takes that ball's subtype.
    const bool byRainbow = reachedBy.Type() == BallType::BoosterRainbow;
    ball->ConfigureColorAfterShieldBreaking(byRainbow ? Engine::Random::Generator().Pick(level.colorIndexArray)
                                                      : reachedBy.Subtype());
}

} // namespace

// A landing booster skips the colour match. Any other ball is matched first, and a booster beside
// it then goes off by the touch alone, even if the match came to fewer than three. The two
// searches can overlap, so their cells are merged without repeats.
BoardLogic::Cells BoardLogic::FindDamagedBalls(int index, int targetSubtype) {
    const auto holdsBooster = [this](int cell) { return BallAt(cell) && BallAt(cell)->IsBooster(); };

    Cells damaged;
    if (!holdsBooster(index))
        for (const int cell : FindDamagedBallsByMatching(index, {targetSubtype}, kSmallestMatch, 0, false))
            AddUnique(damaged, cell);
    if (holdsBooster(index) || std::ranges::any_of(GetNeighboursByRound(index, 1), holdsBooster))
        for (const int cell : FindDamagedBallsByBooster(index))
            AddUnique(damaged, cell);
    return damaged;
}

// Walks outwards from the start ball, nearest cells first. The list of cells is both result and
// queue, which is why the loop goes by position while take appends to it. It leaves marks and
// depths on the balls, but writes no damage.
BoardLogic::Flood BoardLogic::FloodFrom(int index, const std::vector<int>& colors, bool isPreview) {
    Flood flood;
    const auto take = [&](int cell, int depth) {
        BallAt(cell)->SetHasChecked(true);
        BallAt(cell)->SetTreeIndex(depth);
        flood.cells.push_back(cell);
    };
    // A fresh ball stands at -1 and starts at depth 0. One that an earlier search of this turn has
    // reached keeps its depth.
    take(index, std::max(BallAt(index)->TreeIndex(), 0));

    for (std::size_t next = 0; next < flood.cells.size(); ++next) {
        const int fromCell = flood.cells[next];
        const BaseBallView& from = *BallAt(fromCell);
        // Such a ball can be taken but ends its branch: a hidden colour cannot lead on to the next
        // ball.
        if (from.Type() == BallType::QuestCollectBall || !ShowsColor(from))
            continue;
        const bool fromStart = fromCell == index;
        const bool takesAnyColor = fromStart && from.Type() == BallType::BoosterRainbow;

        for (const int cell : GetNeighboursByRound(fromCell, 1)) {
            const Ref<BaseBallView> ball = BallAt(cell);
            // The marks outlast a single search, so a second rainbow in the same chain passes over
            // what the match or the first rainbow took. RemoveDamagedBalls wipes them.
            if (!ball || ball->HasChecked())
                continue;
            const bool isIced = ball->Shield() == ShieldType::Ice;
            // A locked ball ends the run of its colour, yet ice beside it is still reached.
            if (Utils::IsLockShield(from.Shield()) && !isIced)
                continue;

            // From a rainbow each branch starts in any of the listed colours and then stays in its
            // own: a red neighbour leads on to red balls, never to the blue one behind them.
            const bool matches = CanMatch(*ball) && Contains(colors, ball->Subtype()) &&
                                 (takesAnyColor || ball->Subtype() == from.Subtype());
            const bool isTouched = fromStart && IsOneTouch(*ball);
            flood.matches += matches;
            flood.touchedOneTouch |= isTouched;
            flood.touchedSpike |= fromStart && ball->Type() == BallType::SwitchSpikeOn;
            flood.touchedPrickly |= fromStart && ball->Type() == BallType::PricklyBall;
            // Giving the iced ball a colour would change the board for good, which a preview must
            // not do.
            if (isIced && !isPreview)
                AdaptColorUnderIce(*ball, from, *m_levelData);
            if (!matches && !isIced && !isTouched)
                continue;

            // With the reaching ball at depth 2, a fresh neighbour gets 3, while one that already
            // holds 1 keeps it. The depth later becomes the delay of the hit.
            const bool keepsDepth = ball->TreeIndex() >= 0 && ball->TreeIndex() <= from.TreeIndex();
            const int depth = keepsDepth ? ball->TreeIndex() : from.TreeIndex() + 1;
            take(cell, depth);
            // The balls tied to a lock share its depth and so pop at the same moment. They are
            // added without a look at their marks, so a cell may be listed twice.
            for (const int controlled : ControlledCells(*ball))
                take(controlled, depth);
        }
    }
    return flood;
}

// Turns a flood into hits, each delayed by its depth: a ball at depth 2 is hit two matching
// durations after startTime. The start ball counts as one match, so a minimum of 1, as the rainbow
// passes, is met by the start ball itself.
BoardLogic::Cells BoardLogic::FindDamagedBallsByMatching(int index, const std::vector<int>& targetSubtypeArray,
                                                         int numColorBallsMinimum, float startTime,
                                                         bool isUsingRainbow) {
    if (!BallAt(index))
        return {};
    const Flood flood = FloodFrom(index, targetSubtypeArray, false);
    const auto hitByDepth = [&](BaseBallView& ball, DamageType type) {
        Hit(ball, startTime + Constants::DURATION_IN_MATCHING_BALLS * static_cast<float>(ball.TreeIndex()), type);
    };

    const bool isMatch = flood.matches >= numColorBallsMinimum;
    if (!isMatch && !flood.touchedOneTouch) {
        // Without a match or a one-touch ball, a prickly ball or a spike costs the shot itself and
        // nothing else. The prickly ball decides the type when both are touched.
        if (!flood.touchedPrickly && !flood.touchedSpike)
            return {};
        hitByDepth(*BallAt(index), flood.touchedPrickly ? DamageType::PRICKLY_POP : DamageType::NORMAL_POP);
        return {index};
    }

    for (const int cell : flood.cells) {
        BaseBallView& ball = *BallAt(cell);
        // When only a one-touch ball justifies the hit, colour balls are spared unless they sit in
        // rock. With a red shot, one red neighbour and a one-touch ball of no matchable type,
        // matches is 2: the shot and the one-touch ball are hit, and the red neighbour is listed
        // without damage.
        if (isMatch || cell == index || !Utils::IsMatchableBall(ball.Type()) || ball.Shield() == ShieldType::Rock)
            hitByDepth(ball, isUsingRainbow ? DamageType::RAINBOW_POP : DamageType::NORMAL_POP);
    }
    return flood.cells;
}

// Follows the chain of blasts through a queue that starts with the landed ball and its neighbours.
// Whatever a blast hits is queued and may be a booster itself. A cell already in the damaged list
// is skipped, so no booster goes off twice and the chain ends.
BoardLogic::Cells BoardLogic::FindDamagedBallsByBooster(int index) {
    Cells queue = GetNeighboursByRound(index, 1);
    queue.insert(queue.begin(), index);

    Cells damaged;
    for (std::size_t next = 0; next < queue.size(); ++next) {
        const int cell = queue[next];
        const Ref<BaseBallView> ball = BallAt(cell);
        if (!ball || Contains(damaged, cell))
            continue;
        // The landed ball is spent whatever the match made of it, and its time 0 is where its own
        // blast starts.
        if (cell == index)
            Hit(*ball, 0, DamageType::NORMAL_POP);

        for (const int reachedCell : SetOffBooster(cell)) {
            const BaseBallView& reached = *BallAt(reachedCell);
            if (!reached.Damage().IsHit())
                continue;
            queue.push_back(reachedCell);
            for (const int controlled : ControlledCells(reached)) {
                // Tied balls take over the time and type of the locked ball's hit. They go
                // straight into the damaged list, so a booster among them is not set off by this.
                BallAt(controlled)->Damage().Clone(reached.Damage());
                AddUnique(damaged, controlled);
            }
        }
        if (ball->Damage().IsHit())
            AddUnique(damaged, cell);
    }
    return damaged;
}

// Nothing for a ball that is no booster, or one that is still in its box.
BoardLogic::Cells BoardLogic::SetOffBooster(int index) {
    // The cell must hold a ball.
    BaseBallView& booster = *BallAt(index);
    if (booster.Shield() != ShieldType::None)
        return {};

    // Read before the blast, which may write a hit on the booster's own cell. A booster caught in
    // a chain thus explodes at the moment it was hit.
    const float time = booster.Damage().damageTime;
    const auto explode = [&](Cells reached, DamageType type) {
        // Runs after the blast, since the reached cells are worked out as an argument. The booster
        // therefore pops with its own effect and not with that of whatever hit it.
        booster.Damage().damageType = type;
        return reached;
    };
    switch (booster.Type()) {
    case BallType::BoosterFireball:
        return explode(GetDamagedBallsInAreaExploding(index, time, true), DamageType::FIRE_POP);
    case BallType::BoosterRocket:
        return explode(GetDamagedBallsInVerticalExploding(index, time, true), DamageType::ROCKET_POP);
    case BallType::BoosterLighting:
        return explode(GetDamagedBallsInHorizontalExploding(index, time, true), DamageType::LIGHTING_POP);
    case BallType::BoosterRainbow:
        return explode(GetDamagedBallsByRainbowBooster(index, time), DamageType::RAINBOW_POP);
    default:
        return {};
    }
}

BoardLogic::Cells BoardLogic::GetDamagedBallsInAreaExploding(int ballIndex, float startTime,
                                                             bool willCheckIfBallCanPop) {
    std::vector<BlastHit> hits;
    // The plain listing includes the centre. The damaging pass leaves it out, as the fireball is
    // not hit by its own blast.
    if (!willCheckIfBallCanPop)
        hits.push_back({ballIndex, startTime});
    for (int ring = 1; ring <= kFireballRings; ++ring)
        for (const int cell : GetNeighboursByRound(ballIndex, ring))
            hits.push_back({cell, startTime + Constants::DURATION_IN_AREA_EXPLODING * static_cast<float>(ring)});
    return Blast(hits, DamageType::FIRE_POP, willCheckIfBallCanPop);
}

BoardLogic::Cells BoardLogic::GetDamagedBallsInVerticalExploding(int ballIndex, float startTime,
                                                                 bool willCheckIfBallCanPop) {
    constexpr int kLastStep = Constants::DAMAGED_BALL_AMOUNT_IN_VERTICAL_EXPLODING - 1;
    const int row = ballIndex / m_cols;

    std::vector<BlastHit> hits;
    for (int step = 0; step <= std::min(kLastStep, row); ++step) {
        // Neighbouring rows are shifted by one column, so the path zigzags. From row 5, column 3
        // it goes to row 4, column 4 and then to row 3, column 3.
        const int col = ballIndex % m_cols + step % 2;
        // The extra delay belongs to the last step of a full flight. A rocket stopped earlier by
        // the roof does not get it.
        const float time = startTime + Constants::DURATION_IN_VERTICAL_EXPLODING * static_cast<float>(step) +
                           (step == kLastStep ? Constants::DURATION_IN_LAST_BALL_VERTICAL_EXPLODING : 0);
        // Without this check a step past the right edge would land in the next row: with 11
        // columns, row 3 and column 11 give index 44, which is row 4, column 0.
        if (CheckIfValidColumn(col))
            hits.push_back({(row - step) * m_cols + col, time});
    }
    return Blast(hits, DamageType::ROCKET_POP, willCheckIfBallCanPop);
}

BoardLogic::Cells BoardLogic::GetDamagedBallsInHorizontalExploding(int ballIndex, float startTime,
                                                                   bool willCheckIfBallCanPop) {
    const float spreadTime = startTime + Constants::DURATION_BEFORE_HORIZONTAL_EXPLODING;

    std::vector<BlastHit> hits{{ballIndex, startTime}};
    // Cells of one row are two columns apart. From column 4 of 11 the bolt reaches 2 and 0 on the
    // left, then 6, 8 and 10 on the right.
    for (const int stride : {-2, 2})
        for (int step = 1; CheckIfValidColumn(ballIndex % m_cols + stride * step); ++step)
            hits.push_back({ballIndex + stride * step,
                            spreadTime + Constants::DURATION_IN_HORIZONTAL_EXPLODING * static_cast<float>(step)});
    return Blast(hits, DamageType::LIGHTING_POP, willCheckIfBallCanPop);
}

// When damage is written, empty cells and balls that resist boosters are left out. Otherwise each
// cell is listed without a look at what it holds.
BoardLogic::Cells BoardLogic::Blast(const std::vector<BlastHit>& hits, DamageType type, bool writesDamage) {
    Cells cells;
    for (const auto& [cell, time] : hits) {
        if (writesDamage) {
            const Ref<BaseBallView> ball = BallAt(cell);
            if (!CheckIfBallCanPopByBooster(ball))
                continue;
            // The earliest hit wins. A ball due at 0.3 keeps its time and type when a blast
            // arrives at 0.5, but takes both from one at 0.1. It is listed either way.
            if (!ball->Damage().IsHit() || time < ball->Damage().damageTime)
                Hit(*ball, time, type);
        }
        cells.push_back(cell);
    }
    return cells;
}

BoardLogic::Cells BoardLogic::GetDamagedBallsByRainbowBooster(int ballIndex, float startTime) {
    return FindDamagedBallsByMatching(ballIndex, ColorsAround(ballIndex), 1, startTime, true);
}

// Puts the rainbow on the board for the length of one search. The cell must be free, because it is
// emptied afterwards and not restored, and it may lie at most one row below the grid, or at()
// throws.
BoardLogic::Cells BoardLogic::PreviewRainbowBooster(int ballIndex, BaseBallView& rainbow) {
    const int addedRows = ballIndex >= CellCount() ? 1 : 0;
    AddRows(addedRows);
    m_ballViews.at(ballIndex) = rainbow;
    const Flood flood = FloodFrom(ballIndex, ColorsAround(ballIndex), true);
    // The marks go first, while the rainbow is still in its cell, so that it is wiped too.
    ClearSearchMarks();
    m_ballViews[ballIndex] = nullptr;
    AddRows(-addedRows);
    return flood.cells;
}

bool BoardLogic::CheckIfBallCanPopByBooster(Ref<BaseBallView> ballView) {
    if (!ballView || Utils::IsCreeperShield(ballView->Shield()))
        return false;
    switch (ballView->Type()) {
    case BallType::ObstacleBall:
    case BallType::QuestDefeatBall:
    case BallType::PricklyBall:
    case BallType::QuestWorm:
    case BallType::DrumBall:
    case BallType::EggBall:
    case BallType::MaskOnBall:
        return false;
    default:
        return true;
    }
}

// Iced and boxed neighbours do not count, as their colour is hidden. The list may be empty; a
// rainbow then takes itself and any ice or one-touch balls beside it.
std::vector<int> BoardLogic::ColorsAround(int index) const {
    std::vector<int> colors;
    for (const int cell : GetNeighboursByRound(index, 1))
        if (const Ref<BaseBallView> ball = BallAt(cell); ball && CanMatch(*ball))
            AddUnique(colors, ball->Subtype());
    return colors;
}

// The occupied cells that go along with a locked ball. The grid may have shrunk past some of those it lists.
BoardLogic::Cells BoardLogic::ControlledCells(const BaseBallView& ball) const {
    Cells cells;
    if (Utils::IsLockShield(ball.Shield()))
        for (const int cell : ball.UnderControlBallIndexList())
            if (BallAt(cell))
                cells.push_back(cell);
    return cells;
}

// Every search relies on this state: unchecked, depth -1 and not connected to the roof.
void BoardLogic::ClearSearchMarks() {
    for (const Ref<BaseBallView>& ball : m_ballViews) {
        if (ball) {
            ball->SetHasChecked(false);
            ball->SetTreeIndex(-1);
            ball->SetConnectedToRoof(false);
        }
    }
}

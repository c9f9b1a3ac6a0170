// What follows a shot: balls leave their cells, then pop, fall and sway, and the score and the goal are counted.
#include "board/grid/board_logic.h"

#include "board/grid/unique_list.h"
#include "board/level/level_data.h"
#include "board/model/balls_configure.h"
#include "board/view/base_ball_view.h"
#include "core/audio/sound_manager.h"
#include "core/utils.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"

namespace Utils = Zorvik::Utils;

namespace {

constexpr int kSwayRings = 3;
constexpr float kSwayForce = 3;
constexpr float kHighlightAboveScore = 50;
constexpr float kHighlightDelay = 0.5f;

// Locks never save the ball. Gift boxes, rock and creepers always do. The remaining shields, ice
// among them, depend on the blow: a normal pop breaks the ice and leaves the ball, while fire,
// lighting and a rocket take both. The damage must therefore be written before this is asked.
bool ShieldTakesTheHit(const BaseBallView& ball) {
    const ShieldType shield = ball.Shield();
    if (shield == ShieldType::None || Utils::IsLockShield(shield))
        return false;
    if (shield == ShieldType::GiftBox || shield == ShieldType::Rock || Utils::IsCreeperShield(shield))
        return true;
    const DamageType type = ball.Damage().damageType;
    return type != DamageType::FIRE_POP && type != DamageType::LIGHTING_POP && type != DamageType::ROCKET_POP;
}

} // namespace

void BoardLogic::HandleBallsAfterShooting(Ref<BaseBallView> ballView, int ballIndex) {
    // A shot may come to rest in the row below the grid, so that row has to be added before this
    // call. On a bad index nothing starts and the state stays as it was.
    if (ballIndex < 0 || ballIndex >= CellCount()) {
        Engine::Log::Error("Handle Balls After Shooting: Index {} is out of array {}", ballIndex, CellCount());
        return;
    }
    StartRoutine(DoHandleBallsAfterShooting(ballView, ballIndex));
}

// One step a frame, so that a large board never costs a frame while the ball flies.
Routine BoardLogic::DoHandleBallsAfterShooting(Ref<BaseBallView> ballView, int ballIndex) {
    // The order of the steps matters. Clouds are judged once the damaged balls are gone, floating
    // balls once clouds and clocks are gone, and colours and rows once everything that leaves has
    // left its cell.
    m_state = BoardLogicState::PROCESSING;
    m_ballViews[ballIndex] = ballView;
    const Cells damaged = FindDamagedBalls(ballIndex, ballView->Subtype());
    co_await NextFrame{};

    RemoveDamagedBalls(damaged);
    RemoveLoneClouds();
    co_await NextFrame{};

    // A clock that the shot destroyed is already off the board and no longer costs the combo. What
    // hung from one that ran out falls in this same turn.
    RemoveRunOutClocks();
    for (const Ref<BaseBallView>& ball : GetBallDropAfterShooting())
        m_shouldDropBalls.push_back(ball);
    co_await NextFrame{};

    RecalculateBoardAttribute();
    co_await NextFrame{};

    // Looked up after the removals, so only balls that stay on the board sway.
    for (int ring = 1; ring <= kSwayRings; ++ring)
        for (const int cell : GetNeighboursByRound(ballIndex, ring))
            if (BallAt(cell))
                AddUnique(m_shouldSwayBalls, BallAt(cell));

    // Balls that lose just their shield remain on the board and must not count towards the goal.
    Views leaving = m_shouldDropBalls;
    for (const Ref<BaseBallView>& ball : m_shouldPopBalls)
        if (!LosesOnlyShield(ball))
            leaving.push_back(ball);
    if (m_goalInspector.CheckIfReachGoalWithThoseBalls(leaving))
        onWaitingForWinning();
    // Comes last: once the state is idle, the lists of balls to pop, drop and sway are complete.
    m_state = BoardLogicState::IDLE;
}

void BoardLogic::RemoveDamagedBalls(Cells damaged) {
    ClearSearchMarks();
    // DoPopBalls walks its list forward in time and never goes back, so the hits have to be in
    // order. Balls hit at the same moment keep the order of the search.
    std::ranges::stable_sort(damaged, {}, [this](int cell) { return BallAt(cell)->Damage().damageTime; });
    for (const int cell : damaged) {
        const Ref<BaseBallView> ball = BallAt(cell);
        // A ball that fills several cells can be listed once for each. After the first, its cells
        // are empty or it is already among the shielded, so it is not popped twice.
        if (!ball || !ball->Damage().IsHit() || LosesOnlyShield(ball))
            continue;
        // A shielded ball joins the pop list for its effect and score but keeps its cell, and so
        // goes on holding up its neighbours.
        m_shouldPopBalls.push_back(ball);
        if (ShieldTakesTheHit(*ball))
            m_shieldedBalls.push_back(ball);
        else
            TakeOffBoard(*ball);
    }
}

void BoardLogic::RemoveLoneClouds() {
    // A copy, because TakeOffBoard erases from the array during the loop.
    const Cells lastFirst(m_cloudBallIndexArray.rbegin(), m_cloudBallIndexArray.rend());
    for (const int cell : lastFirst) {
        const Ref<BaseBallView> cloud = BallAt(cell);
        const auto holdsBall = [this](int neighbour) { return static_cast<bool>(BallAt(neighbour)); };
        // Any neighbour keeps a cloud, another cloud included.
        if (cloud && std::ranges::none_of(GetNeighboursByRound(cell, 1), holdsBall)) {
            m_shouldPopBalls.push_back(cloud);
            TakeOffBoard(*cloud);
        }
    }
}

void BoardLogic::RemoveRunOutClocks() {
    m_lostComboByClockBall = false;
    for (const Ref<BaseBallView>& ball : Balls()) {
        if (!ball->HasRunOut())
            continue;
        m_lostComboByClockBall = true;
        // Appended behind the sorted hits with time 0, the clock pops together with the last wave.
        ball->Damage().Clone(0, DamageType::NORMAL_POP, ball->GetPoppingBallParticleDuration());
        m_shouldPopBalls.push_back(ball);
        TakeOffBoard(*ball);
    }
}

void BoardLogic::TakeOffBoard(const BaseBallView& ball) {
    for (const int cell : ball.IndexGroup()) {
        // Clears each cell the ball fills, but leaves one that meanwhile holds another ball or
        // lies outside the grid.
        if (BallAt(cell).Get() == &ball) {
            m_ballViews[cell] = nullptr;
            // FindDropBalls starts from these cells, so one that no longer holds its cloud must
            // not stay an anchor.
            std::erase(m_cloudBallIndexArray, cell);
        }
    }
}

// Spreads from the roof row and the clouds through all touching balls; whatever is not reached
// floats. Needs cleared marks at the start and clears them again at the end.
BoardLogic::Cells BoardLogic::FindDropBalls() {
    Cells held;
    const auto hold = [&](int cell) {
        const Ref<BaseBallView> ball = BallAt(cell);
        if (ball && !ball->ConnectedToRoof()) {
            ball->SetConnectedToRoof(true);
            // All cells of a large ball are followed, so it also holds what touches its far side.
            held.insert(held.end(), ball->IndexGroup().begin(), ball->IndexGroup().end());
        }
    };
    std::ranges::for_each(GetBallIndexByRow(0), hold);
    std::ranges::for_each(m_cloudBallIndexArray, hold);
    while (!held.empty()) {
        const int cell = held.back();
        held.pop_back();
        std::ranges::for_each(GetNeighboursByRound(cell, 1), hold);
    }

    Cells floating;
    // Odd indices are no cells. A large ball is listed once per cell it fills.
    for (int cell = 0; cell < CellCount(); cell += 2)
        if (m_ballViews[cell] && !m_ballViews[cell]->ConnectedToRoof())
            floating.push_back(cell);
    ClearSearchMarks();
    return floating;
}

BoardLogic::Views BoardLogic::GetBallDropAfterShooting() {
    Views balls;
    for (const int cell : FindDropBalls()) {
        // The first cell of a large ball empties the others, which are then passed over here.
        if (const Ref<BaseBallView> ball = BallAt(cell)) {
            balls.push_back(ball);
            TakeOffBoard(*ball);
        }
    }
    return balls;
}

void BoardLogic::RecalculateBoardAttribute() {
    m_levelData->colorIndexArray.clear();
    transformableBalls.clear();
    for (const Ref<BaseBallView>& ball : Balls()) {
        // A colour under ice cannot be matched yet and does not count as one in play.
        if (Utils::IsColorBall(ball->Type()) && ball->Shield() != ShieldType::Ice)
            m_levelData->AddColor(ball->Subtype());
        if (const auto transformable = ball.As<Zorvik::ITransformEndOfTurn>())
            transformableBalls.push_back(transformable);
    }
    // The cannon always needs a colour to load.
    if (m_levelData->colorIndexArray.empty())
        m_levelData->AddColor(Engine::Random::Range(0, BallsConfigure::Shipped().ColorCount()));

    // When nothing leaves, the rows stay as they are, even empty ones at the bottom.
    if (m_shouldPopBalls.empty() && m_shouldDropBalls.empty())
        return;
    int lastCell = CellCount() - 1;
    while (lastCell > 0 && !m_ballViews[lastCell])
        --lastCell;
    // With 11 columns and the last ball in cell 38, 38 / 11 + 1 gives 4 rows. An empty board ends
    // at cell 0 and keeps one row.
    m_rows = lastCell / m_cols + 1;
    ResizeBoard(m_rows);
}

void BoardLogic::SwayBalls(Vec2 hittedBallLocalPosition) {
    for (const Ref<BaseBallView>& ball : std::exchange(m_shouldSwayBalls, {}))
        ball->Sway(hittedBallLocalPosition, ball->PositionInBoard(), kSwayForce);
}

void BoardLogic::PopBalls() {
    StartRoutine(DoPopBalls());
}

Routine BoardLogic::DoPopBalls() {
    // The routine pauses between waves, so it walks a copy. The member lists stay filled until the
    // last pop, because WillPop and LosesOnlyShield still read them.
    const Views balls = m_shouldPopBalls;
    const double startTime = Engine::Time::Now();
    float waveTime = 0;
    float sequenceScore = 0;
    std::optional<Rect> covered;

    for (const Ref<BaseBallView>& ball : balls) {
        const DamageAttribute damage = ball->Damage();
        // Balls with times 0, 0, 0.1 and 0.2 pop in three waves. One whose time is not later than
        // the current wave pops at once.
        if (damage.damageTime > waveTime) {
            // Measured from the start, or a long wave would fall a part of a frame behind at every step.
            waveTime = damage.damageTime;
            if (const float wait = waveTime - static_cast<float>(Engine::Time::Now() - startTime); wait > 0)
                co_await Seconds{wait};
        }

        const float score = m_scoreSystem.GetPoppingBallScore(ball->Stats());
        sequenceScore += score;
        AddScore(score);
        // A broken shield earns its score, but the ball is still there and is neither collected
        // nor saved.
        if (!LosesOnlyShield(ball)) {
            m_goalInspector.CheckIfBeTargetBall(*ball);
            CalculateBabySaved(*ball);
        }
        const Rect square = Rect::FromCenter(ball->GetNode().Position(), ball->Size());
        covered = covered ? covered->Union(square) : square;
        ball->Pop(static_cast<int>(score), damage.damageType, [] { SoundManager::Instance().PlayBallPopping(); });
    }

    // A score above the limit means that at least one ball popped, so the covered area is set.
    if (sequenceScore > kHighlightAboveScore)
        onShowHighlightScore(sequenceScore, covered->Center(), kHighlightDelay);
    m_shouldPopBalls.clear();
    // A ball left in here would be taken as already handled by RemoveDamagedBalls in the next
    // turn, and its hit would be ignored.
    m_shieldedBalls.clear();
}

// Score and goal are counted here at once, not when the balls land. The list is emptied first, so
// a second call drops nothing.
void BoardLogic::DropBalls(float dropPositionY, float droppingDuration) {
    for (const Ref<BaseBallView>& ball : std::exchange(m_shouldDropBalls, {})) {
        const float score = m_scoreSystem.GetDroppingBallScore(ball->Stats());
        AddScore(score);
        m_goalInspector.CheckIfBeTargetBall(*ball);
        CalculateBabySaved(*ball);
        ball->Drop(dropPositionY, droppingDuration, static_cast<int>(score), {});
    }
}

void BoardLogic::ResetBallPropertiesInBoard() {
    // A miss never reaches the rules, so the flag cannot wait for the next shot to clear it.
    m_lostComboByClockBall = false;
    // An old hit on a surviving ball would otherwise pass for a hit of the next turn, and its time
    // could win over a later blast in Blast.
    for (const Ref<BaseBallView>& ball : Balls())
        ball->Damage().Reset();
}

void BoardLogic::HandleWin() {
    // Replaces the list. DropBalls then scores and drops these balls like any others.
    m_shouldDropBalls = Balls();
    for (const Ref<BaseBallView>& ball : m_shouldDropBalls)
        TakeOffBoard(*ball);
}

// Looks at the balls about to pop, not at those about to drop. It can answer from
// RemoveDamagedBalls until the end of DoPopBalls.
bool BoardLogic::WillPop(BallType type) const {
    return std::ranges::any_of(m_shouldPopBalls, [type](const auto& ball) { return ball->Type() == type; });
}

bool BoardLogic::LosesOnlyShield(const Ref<BaseBallView>& ball) const {
    return Contains(m_shieldedBalls, ball);
}

bool BoardLogic::CheckIfGotCombo() {
    // A single pop ends the combo. Broken shields, lone clouds and run-out clocks count here too,
    // and the list must be read before DoPopBalls clears it.
    const bool gotCombo = m_shouldPopBalls.size() > 1;
    if (gotCombo)
        m_scoreSystem.GotCombo();
    else
        m_scoreSystem.LostCombo();
    return gotCombo;
}

void BoardLogic::AddScore(float score) {
    m_scoreSystem.AddScore(score);
    onChangeScore(m_scoreSystem.CurrentScore());
}

void BoardLogic::CalculateBabySaved(const BaseBallView& ballView) {
    if (ballView.Type() == m_levelData->targetBallType)
        ++m_targetSavedAmount;
}

void BoardLogic::HandleOnGotTargetBall(int collectedAmount, Vec2 ballPosition) {
    onGotTargetBall(collectedAmount, ballPosition);
}

int BoardLogic::GetCurrentGainedStars() const {
    // A goal has to be exceeded, not just met: with goals of 100, 200 and 300, a score of 200
    // gives one star.
    const auto isExceeded = [this](int goal) { return m_scoreSystem.CurrentScore() > static_cast<float>(goal); };
    return static_cast<int>(std::ranges::count_if(m_levelData->goalPointArray, isExceeded));
}

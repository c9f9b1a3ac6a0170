// The grid itself: its cells, their neighbours and where a shot comes to rest.
#include "board/grid/board_logic.h"

#include "board/level/level_data.h"
#include "board/settings/board_constants.h"
#include "board/view/base_ball_view.h"
#include "board/view/board_scaler.h"

#include <array>
#include <ranges>

namespace {

// The way to a neighbour, and the angle under which it lies.
struct Side {
    int rows;
    int cols;
    float degrees;
};

// Columns are half a ball wide: neighbours in a row lie 2 columns apart, diagonal ones 1 row and 1
// column. Balls sit in cells with an even index, which needs an odd column count: with 11 columns,
// a step to the lower right adds 12.
constexpr Side kRight{0, 2, 0};
constexpr Side kUpperRight{-1, 1, 60};
constexpr Side kUpperLeft{-1, -1, 120};
constexpr Side kLeft{0, -2, 180};
constexpr Side kLowerLeft{1, -1, 240};
constexpr Side kLowerRight{1, 1, 300};
// The order matters: GetNeighboursByRound() walks one edge of its ring per entry, and the ring
// closes only if the entries turn clockwise from kRight.
constexpr std::array kClockwise{kRight, kLowerRight, kLowerLeft, kLeft, kUpperLeft, kUpperRight};

// Where a shot that touches a ball at this angle prefers to rest, best first.
std::vector<Side> PreferredSides(float degrees) {
    if (degrees <= 30 || degrees >= 330)
        return {kRight, kUpperRight, kLowerRight};
    if (degrees < 90)
        return {kUpperRight, kRight};
    if (degrees < 150)
        return {kUpperLeft, kLeft};
    if (degrees <= 210)
        return {kLeft, kUpperLeft, kLowerLeft};
    // Straight below the ball, 270 degrees parts left from right: 260 prefers the lower left and
    // then the lower right, 280 the reverse.
    if (degrees < 255)
        return {kLowerLeft, kLeft};
    if (degrees < 270)
        return {kLowerLeft, kLowerRight};
    if (degrees <= 285)
        return {kLowerRight, kLowerLeft};
    return {kLowerRight, kRight};
}

// The roof counts as row -1, so only its two lower neighbours can be cells of the board.
std::vector<Side> PreferredRoofSides(float degrees) {
    return degrees < 270 ? std::vector{kLowerLeft, kLowerRight} : std::vector{kLowerRight, kLowerLeft};
}

// Cells are stored row by row, so searching from the end finds the ball in the lowest row, and the
// rightmost one there. Empty cells are skipped.
template <class Test>
Ref<BaseBallView> FindLast(const BoardLogic::Views& views, Test test) {
    for (const Ref<BaseBallView>& ball : std::views::reverse(views))
        if (ball && test(*ball))
            return ball;
    return {};
}

} // namespace

void BoardLogic::Configure(std::shared_ptr<LevelData> levelData) {
    m_levelData = std::move(levelData);
    m_state = BoardLogicState::IDLE;
    m_scoreSystem = {};
    m_goalInspector = {m_levelData->targetBallType, m_levelData->targetBallAmount};
    // The inspector has just been replaced as a whole, so the handler has to be connected to the
    // new one.
    m_goalInspector.onGotTargetBall.Connect(this, &BoardLogic::HandleOnGotTargetBall);
    // Only the measures are set here; the cells themselves get their number in ResizeBoard().
    m_rows = m_levelData->Rows();
    m_cols = m_levelData->Columns();
    m_shouldPopBalls.clear();
    m_shieldedBalls.clear();
    m_shouldDropBalls.clear();
    m_shouldSwayBalls.clear();
    transformableBalls.clear();
    m_targetSavedAmount = 0;

    m_cloudBallIndexArray.clear();
    for (int cell = 0; cell < std::ssize(m_levelData->ballArray); cell += 2)
        if (const auto& group = m_levelData->ballArray[cell]; group && group->Type() == BallType::CloudBall)
            m_cloudBallIndexArray.push_back(cell);
}

void BoardLogic::RemoveEvent() {
    m_goalInspector.onGotTargetBall.Disconnect(this);
}

// An index outside the board gives null just as an empty cell does, so computed indices can be
// passed in untested.
Ref<BaseBallView> BoardLogic::BallAt(int index) const {
    return index >= 0 && index < CellCount() ? m_ballViews[index] : nullptr;
}

BoardLogic::Views BoardLogic::Balls() const {
    Views balls;
    for (int cell = 0; cell < CellCount(); cell += 2) {
        const Ref<BaseBallView>& ball = m_ballViews[cell];
        // A ball that covers several cells is found in each of them. Only such balls need the
        // search that keeps them from being listed twice.
        if (ball && (ball->IndexGroup().size() < 2 || std::ranges::find(balls, ball) == balls.end()))
            balls.push_back(ball);
    }
    return balls;
}

void BoardLogic::AddRows(int addRows) {
    m_rows += addRows;
    ResizeBoard(m_rows);
}

// Rows are added or cut off at the bottom, so the remaining balls keep their indices. m_rows is
// left alone; AddRows() sets it.
void BoardLogic::ResizeBoard(int newRows) {
    m_ballViews.resize(static_cast<std::size_t>(newRows) * m_cols);
}

void BoardLogic::EnableColliders(bool enable) {
    for (const Ref<BaseBallView>& ball : Balls())
        ball->EnableCollider(enable);
}

// Starts at the ring's upper left corner and takes `roundIndex` steps along each of six edges.
// With 11 columns, round 1 about cell 48 gives 36, 38, 50, 60, 58, 46. Round 0 gives nothing, not
// even the cell itself. With `onlyValidColumn`, cells below the last row are included.
BoardLogic::Cells BoardLogic::GetNeighboursByRound(int index, int roundIndex, bool onlyValidColumn) const {
    Cells ring;
    ring.reserve(kClockwise.size() * std::max(roundIndex, 0));
    const int rows = CellCount() / m_cols;
    int row = index / m_cols - roundIndex;
    int col = index % m_cols - roundIndex;
    for (const Side& side : kClockwise) {
        for (int step = 0; step < roundIndex; ++step, row += side.rows, col += side.cols) {
            if (onlyValidColumn ? CheckValidColumn(row, col, rows, m_cols)
                                : CheckValidBallIndex(row, col, rows, m_cols))
                ring.push_back(row * m_cols + col);
        }
    }
    return ring;
}

BoardLogic::Cells BoardLogic::GetBallIndexByRow(int row) const {
    Cells cells;
    if (row <= CellCount() / m_cols)
        for (int col = 0; col < m_cols; ++col)
            cells.push_back(row * m_cols + col);
    return cells;
}

bool BoardLogic::CheckValidBallIndex(int row, int col, int rows, int cols) {
    return row < rows && CheckValidColumn(row, col, rows, cols);
}

// Sets no limit at the bottom, so that a shot can come to rest below the last row there is.
bool BoardLogic::CheckValidColumn(int row, int col, int /*rows*/, int cols) {
    return row >= 0 && col >= 0 && col < cols;
}

Ref<BaseBallView> BoardLogic::FindBottomBallByType(BallType type) const {
    return FindLast(m_ballViews, [type](const BaseBallView& ball) { return ball.Type() == type; });
}

Ref<BaseBallView> BoardLogic::FindBottomBallByShield(ShieldType shieldType) const {
    return FindLast(m_ballViews, [shieldType](const BaseBallView& ball) { return ball.Shield() == shieldType; });
}

Vec2 BoardLogic::GetOffsetStartEndPositionExplodeByRocket() const {
    const BoardScaler& scaler = BoardScaler::Instance();
    // The climb runs from the first damaged ball to the last, so 5 balls would span 4 rows.
    const int rowsClimbed = Constants::DAMAGED_BALL_AMOUNT_IN_VERTICAL_EXPLODING - 1;
    return scaler.GetBallPosByHexRowColumn(-rowsClimbed, 0) - scaler.GetBallPosByHexRowColumn(0, 0);
}

int BoardLogic::GetBallIndexAfterShoot(int hittedBallIndex, Vec2 hitPoint, Vec2 hittedBallPos) const {
    // A negative index stands for the roof and carries the column: -3 is column 3 of row -1, whose
    // lower neighbours are columns 2 and 4 of row 0.
    const bool isRoof = hittedBallIndex < 0;
    const int row = isRoof ? -1 : hittedBallIndex / m_cols;
    const int col = isRoof ? -hittedBallIndex : hittedBallIndex % m_cols;
    const Vec2 toHit = hitPoint - hittedBallPos;
    const float signedDegrees = Engine::AngleOf(toHit);
    // Brings the angle into the range that the preference tables use: -45 becomes 315, which
    // prefers the lower right and then the right.
    const float degrees = signedDegrees < 0 ? signedDegrees + 360 : signedDegrees;

    // Beside a wall or in a crowd none of the preferred sides may be free; the nearest one that is then takes the ball.
    std::vector<Side> sides = isRoof ? PreferredRoofSides(degrees) : PreferredSides(degrees);
    std::array nearestFirst = kClockwise;
    // The larger the dot product, the closer a side lies to the hit. The length of `toHit` scales
    // all six alike, so it needs no normalizing.
    std::ranges::stable_sort(nearestFirst, std::greater{},
                             [toHit](const Side& side) { return Engine::Dot(Engine::Direction(side.degrees), toHit); });
    // The preferred sides come up a second time here, which does no harm: what was taken or
    // outside before is refused again.
    sides.insert(sides.end(), nearestFirst.begin(), nearestFirst.end());

    for (const Side& side : sides) {
        const int cell = (row + side.rows) * m_cols + col + side.cols;
        // The column has to be checked beside the index, which would wrap: with 11 columns, row 2
        // and column 12 give 34, a cell of row 3. A cell below the last row counts as free, so the
        // result may lie beyond the present cells.
        if (CheckValidColumn(row + side.rows, col + side.cols, m_rows, m_cols) && !BallAt(cell))
            return cell;
    }
    // Reached when all six neighbours are taken or outside the walls and the roof.
    return kNoCell;
}

#include "board/view/board_scaler.h"

#include "board/grid/board_logic.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kCanvasWidth = 720;
// The height of an equilateral triangle with sides of 1.
constexpr float kRowHeightInBalls = 0.86602545f;
constexpr float kTopBarRows = 2;
constexpr float kTopBarHeight = 80;
// What the cannon's base needs below it on the board, and its barrel between it and the balls at rest.
constexpr int kRowsBelowCannon = 2;
constexpr int kRowsBetweenBallsAndCannon = 3;

} // namespace

void BoardScaler::Initialize(int ballsInARow) {
    m_ballsInARow = ballsInARow;
    m_cols = 2 * ballsInARow - 1;
    m_aspectRatio = Engine::Screen::Size().x / Engine::Screen::Size().y;
    m_orthographicSize = Camera::Main() ? Camera::Main()->OrthographicSize() : Camera::kDefaultOrthographicSize;
    CalculateBoardAttributes(ballsInARow);
    CalculateBoardSize();
    CalculateBallRadius();
    CalculateRowHeight();
    KeepCannonOnBoard();
}

// More balls in a row are smaller balls, and so more rows fit on the screen.
void BoardScaler::CalculateBoardAttributes(int ballsInARow) {
    for (int* row : {&m_rowAppearInScreen, &m_minRowAppearInScreen, &m_cannonRowPosInMap, &m_dropGroundRowPosInMap,
                     &m_groundBoundingPosInMap})
        *row += ballsInARow - m_defaultBallsInRow;
}

// Fewer balls in a row are bigger balls, and the board holds fewer rows. On a narrow board (six balls a row or fewer in
// the layout's shape) the shift of CalculateBoardAttributes would put the cannon at the board's bottom edge or below
// the screen, where nobody can see or aim it; there it rises to keep its base on the board, and the ground rises with
// it. It never rises in among the balls: a board of a ball or two a row has no room for it, and keeps it below.
void BoardScaler::KeepCannonOnBoard() {
    const float rowsOnBoard = m_boardHeight / m_rowHeight;
    if (!std::isfinite(rowsOnBoard) || rowsOnBoard >= static_cast<float>(m_cannonRowPosInMap + kRowsBelowCannon))
        return;
    const int lowestCannonRow = static_cast<int>(std::max(rowsOnBoard, 0.0f)) - kRowsBelowCannon;
    const int lowestBallRow = m_rowAppearInScreen - 1;
    if (lowestCannonRow - lowestBallRow < kRowsBetweenBallsAndCannon)
        return;
    const int rise = m_cannonRowPosInMap - lowestCannonRow;
    for (int* row : {&m_cannonRowPosInMap, &m_dropGroundRowPosInMap, &m_groundBoundingPosInMap})
        *row -= rise;
}

void BoardScaler::CalculateBoardSize() {
    m_screenHeightInUnit = 2 * m_orthographicSize;
    m_screenWidthInUnit = m_screenHeightInUnit * m_aspectRatio;
    if (m_aspectRatio > targetAspectRatio) {
        m_boardWidth = m_screenHeightInUnit * targetAspectRatio;
        m_boardHeight = m_screenHeightInUnit;
        m_focusOffsetX = (kCanvasWidth - kCanvasWidth / m_aspectRatio * targetAspectRatio) / 2;
    } else {
        m_boardWidth = m_screenWidthInUnit;
        m_boardHeight = m_screenWidthInUnit / targetAspectRatio;
        m_focusOffsetX = 0;
    }
}

void BoardScaler::CalculateBallRadius() {
    m_ballRadius = m_boardWidth / static_cast<float>(m_ballsInARow) / 2;
}

void BoardScaler::CalculateRowHeight() {
    m_rowHeight = GetColumnWidth() * kRowHeightInBalls;
}

float BoardScaler::CalculateUIHeightTopBar() const {
    const float unusedHeight = m_screenHeightInUnit - m_boardHeight;
    const float share = (unusedHeight + kTopBarRows * m_rowHeight) / m_screenHeightInUnit;
    Engine::Log::Debug("{}", share * Engine::Screen::Size().y);
    return kTopBarHeight;
}

float BoardScaler::GetPosXByHexCol(int col) const {
    return m_ballRadius - m_boardWidth / 2 + m_ballRadius * static_cast<float>(col);
}

float BoardScaler::GetPosYByHexRow(int row) const {
    return GetTopBoardY() - (static_cast<float>(row) + 0.5f) * m_rowHeight;
}

Rect BoardScaler::GetGroupRectByHexIndex(const std::vector<int>& indexArray) const {
    Rect group;
    for (const int index : indexArray) {
        const Rect square = Rect::FromCenter(GetBallPosByHexIndex(index), Vec2{GetColumnWidth()});
        group = group == Rect{} ? square : group.Union(square);
    }
    return group;
}

std::vector<Vec2> BoardScaler::GetBallPostionsAtBottomRow() const {
    std::vector<Vec2> points(m_cols, Vec2{0, 0});
    for (int col = 0; col < m_cols; col += 2)
        points[col] = GetBallPosByHexRowColumn(m_rowAppearInScreen, col);
    return points;
}

bool BoardScaler::CheckIfBallIsInVisibleZone(int ballIndex) const {
    return GetNode().Get<BoardLogic>()->Rows() - GetRowByHexIndex(ballIndex) <= m_minRowAppearInScreen;
}

bool BoardScaler::CheckIfBallIsInVisibleZone(Vec2 position) const {
    return position.y < m_orthographicSize - kTopBarRows * m_rowHeight;
}

// Fits the honeycomb to the screen and turns cells into positions, which are local to the ball container: the origin
// is the centre of the board area and row -1 is the roof.
#pragma once

#include "core/singleton.h"

#include <vector>

class BoardScaler : public Singleton<BoardScaler> {
public:
    /// How wide the ball art is at scale 1.
    static constexpr float kBallArtWidth = 1.46f;

    /// Once per level: a second call shifts the row positions again.
    void Initialize(int ballsInARow);
    void CalculateBoardAttributes(int ballsInARow);
    void CalculateBoardSize();
    void CalculateBallRadius();
    void CalculateRowHeight();
    float CalculateUIHeightTopBar() const;

    float GetBallRadius() const { return m_ballRadius; }
    float GetColumnWidth() const { return 2 * m_ballRadius; }
    float GetRowHeight() const { return m_rowHeight; }
    /// The scale at which the ball art fills a cell.
    float GetBallArtScale() const { return GetColumnWidth() / kBallArtWidth; }
    /// Cell colliders overlap a little, so that no ray slips between two touching balls.
    float GetColliderWidth() const { return GetColumnWidth() * 1.2f; }

    Vec2 GetBallPosByHexRowColumn(int row, int col) const { return {GetPosXByHexCol(col), GetPosYByHexRow(row)}; }
    Vec2 GetBallPosByHexIndex(int index) const { return GetBallPosByHexRowColumn(index / m_cols, index % m_cols); }
    int GetRowByHexIndex(int index) const { return index / m_cols; }
    float GetPosXByHexCol(int col) const;
    float GetPosYByHexRow(int row) const;
    float GetTopBoardY() const { return m_boardHeight / 2; }
    Vec2 GetCannonPosition() const { return {0, GetCannonPositionY()}; }
    float GetCannonPositionY() const { return GetPosYByHexRow(m_cannonRowPosInMap); }
    float GetGroundPositionY() const { return GetPosYByHexRow(m_groundBoundingPosInMap); }
    Rect GetGroupRectByHexIndex(const std::vector<int>& indexArray) const;
    Vec2 GetCenterPosOfGroupHexIndex(const std::vector<int>& /*ballIndexArray*/) const { return {}; }
    /// One entry per column; those of the odd columns are zero.
    std::vector<Vec2> GetBallPostionsAtBottomRow() const;

    /// Whether the cell lies in the lowest rows of the grid.
    bool CheckIfBallIsInVisibleZone(int ballIndex) const;
    /// Whether a world position lies below the top strip of the screen.
    bool CheckIfBallIsInVisibleZone(Vec2 position) const;

    float AspectRatio() const { return m_aspectRatio; }
    float FocusOffsetX() const { return m_focusOffsetX; }
    int RowAppearInScreen() const { return m_rowAppearInScreen; }
    int MinRowAppearInScreen() const { return m_minRowAppearInScreen; }
    int CannonRowPosInMap() const { return m_cannonRowPosInMap; }
    int DropGroundRowPosInMap() const { return m_dropGroundRowPosInMap; }
    float BoardWidth() const { return m_boardWidth; }
    float BoardHeight() const { return m_boardHeight; }
    float ScreenWidthInUnit() const { return m_screenWidthInUnit; }
    float ScreenHeightInUnit() const { return m_screenHeightInUnit; }

    /// The shape of screen that the board is laid out for.
    float targetAspectRatio = 9.0f / 16;

private:
    void KeepCannonOnBoard();

    float m_aspectRatio = 0;
    float m_orthographicSize = 0;
    float m_boardWidth = 0;
    float m_boardHeight = 0;
    float m_focusOffsetX = 0;
    float m_screenWidthInUnit = 0;
    float m_screenHeightInUnit = 0;
    float m_ballRadius = 0;
    float m_rowHeight = 0;
    int m_ballsInARow = 1;
    int m_cols = 1;

    // Row positions, given for a board of m_defaultBallsInRow balls a row.
    int m_rowAppearInScreen = 10;
    int m_minRowAppearInScreen = 7;
    int m_cannonRowPosInMap = 16;
    int m_dropGroundRowPosInMap = 15;
    int m_groundBoundingPosInMap = 19;
    int m_defaultBallsInRow = 11;
};

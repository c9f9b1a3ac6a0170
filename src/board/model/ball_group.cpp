/*
 * Sets a ball's cells from its record's shape, or to the root alone without one.
 */
#include "board/model/ball_group.h"

void BallGroup::CalculateGroupIndexFromShape(int rootWorldIndex, int worldMapRows, int worldMapCols) {
    const BallShape* shape = m_ballStats->Shape();
    m_groupBallsIndex = shape ? shape->GetBallsIndexInWorldMap(rootWorldIndex, worldMapRows, worldMapCols)
                              : std::vector{rootWorldIndex};
}

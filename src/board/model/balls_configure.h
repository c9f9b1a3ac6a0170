// The table of all ball records and of the game's colours.
#pragma once

#include "board/model/ball_stats.h"

#include <deque>
#include <string>
#include <vector>

class BallsConfigure {
public:
    /// The game's own table, read once per run from tables/balls.json.
    static BallsConfigure& Shipped();

    /// Empties the table, for authoring a new one.
    void Initialize() { Balls.clear(); }

    /// The first record with this kind, subtype and shield; null when there is none.
    BallStats* GetBallByType(BallType type, int subtype, ShieldType shieldType);
    const BallStats* GetBallByType(BallType type, int subtype, ShieldType shieldType) const;

    int ColorCount() const { return static_cast<int>(ColorArray.size()); }

    /// A deque, so that adding a record leaves the others where levels and views point to them.
    std::deque<BallStats> Balls;
    std::vector<std::string> ColorArray;
};

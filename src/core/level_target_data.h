#pragma once

/// What a level asks for, known without loading its board.
struct LevelTargetData {
    int targetType = 0; ///< A `BallStats::BallType` number.
    int targetAmount = 0;
};

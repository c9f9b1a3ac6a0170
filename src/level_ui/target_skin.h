// The skin that a celebration wears for each kind of level target. Its skeleton has all five.
#pragma once

#include "board/model/ball_type.h"

constexpr const char* TargetSkinName(BallType targetBallType) {
    switch (targetBallType) {
    case BallType::QuestCollectBall:
        return "collect_chestnut";
    case BallType::QuestDefeatBall:
        return "defeat_fox";
    case BallType::QuestWorm:
        return "save_worm";
    case BallType::QuestSquirrel:
        return "save_squirrel";
    default:
        return "save_flumo";
    }
}

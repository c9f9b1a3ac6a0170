// The fixed numbers of the board: where levels live, how blasts are timed and what is drawn over what.
#pragma once

namespace Constants {
// Ends in a slash, so that a file name can be appended to it as it stands.
inline constexpr const char* LEVEL_DATA_PATH = "Data/Levels/";
inline constexpr const char* LEVEL_PRE_FILE_NAME = "level_";
inline constexpr int DROP_GROUND_ROW_POS_IN_MAP = 15;
inline constexpr int FINAL_TREE_COMBO_COUNT = 6;
inline constexpr int DAMAGED_BALL_AMOUNT_IN_VERTICAL_EXPLODING = 7;
inline constexpr float DURATION_IN_AREA_EXPLODING = 0.1f;
inline constexpr float DURATION_IN_VERTICAL_EXPLODING = 0.27f;
// Longer than the 0.27 of DURATION_IN_VERTICAL_EXPLODING, so the last ball gets a step of its own.
inline constexpr float DURATION_IN_LAST_BALL_VERTICAL_EXPLODING = 0.35f;
inline constexpr float DURATION_BEFORE_HORIZONTAL_EXPLODING = 0.1f;
inline constexpr float DURATION_IN_HORIZONTAL_EXPLODING = 0.01f;
inline constexpr float DURATION_IN_MATCHING_BALLS = 0.1f;
} // namespace Constants

/// Sorting orders of the level scene; higher draws on top.
namespace LayerOrderContants {
// The meadow draws its ground at this value plus one, so 1 has to stay free beneath DROP_BALLS at
// 5.
inline constexpr int BACKGROUND = 0;
inline constexpr int DROP_BALLS = 5;
inline constexpr int UNDERLAYER_CANNON = 10;
inline constexpr int UNDERLAYER_BOX = 10;
inline constexpr int AIM_LINE = 15;
// Between UNDERLAYER_CANNON at 10 and TOPLAYER_CANNON at 20, so the ball is drawn inside the
// cannon; a value outside that range would put it behind or in front.
inline constexpr int BALL_IN_CANON = 15;
inline constexpr int TRAIL_BALL_EFFECT = 18;
inline constexpr int TOPLAYER_CANNON = 20;
inline constexpr int BALL_IN_QUEUE = 21;
// The same sandwich for the box: queued balls at 21 lie over its under layer at 10 and beneath
// this one.
inline constexpr int TOPLAYER_BOX = 24;
inline constexpr int BALL_AMOUNT_BACKGROUND = 25;
inline constexpr int BALL_IN_EXTEND_BOX = 27;
inline constexpr int SWITCH_BALL_BUTTON = 30;
inline constexpr int COLOR_BALL_IN_BOARD = 40;
inline constexpr int OBSTACLE_BALL_IN_BOARD = 50;
inline constexpr int BOOSTER_BALL_IN_BOARD = 60;
inline constexpr int QUEST_BALL_IN_BOARD = 70;
inline constexpr int SHIELD_BALL_IN_BOARD = 75;
inline constexpr int CLOUD_BALL_IN_BOARD = 80;
inline constexpr int SMOKE_BALL_IN_BOARD = 82;
inline constexpr int RESCUE_CHARACTER_IN_GROUND = 85;
// The three rocket orders lie above the balls in the board, which end at 82, and below the texts,
// which start at 100.
inline constexpr int BALL_POP_BY_ROCKET = 90;
inline constexpr int ROCKET_LAST_EXPLODING = 92;
inline constexpr int ROCKET_RENDERER = 95;
inline constexpr int SPLASH_TEXT = 100;
inline constexpr int COMBO_BACKGROUND = 105;
inline constexpr int COMBO_TEXT = 110;
} // namespace LayerOrderContants

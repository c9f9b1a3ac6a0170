/*
 * Defines the text of each tag once, as an inline constexpr array shared by every including file.
 * "Ball" and "Ball Collider" are different texts, so one constant cannot stand in for the other.
 */
#pragma once

/// The node tags that carry meaning.
namespace TagManager {

inline constexpr char BALL[] = "Ball";
inline constexpr char BALL_COLLIDER[] = "Ball Collider";
inline constexpr char BLOCK_COLLIDER[] = "Block Collider";
inline constexpr char TUTORIAL_COLLIDER[] = "Tutorial Collider";
inline constexpr char RELOAD_BALL[] = "Reload Ball";
inline constexpr char BUY_10_MOVE[] = "Buy 10 Move";
inline constexpr char WALL[] = "Wall";
inline constexpr char GROUND[] = "Ground";
inline constexpr char REWARD_OBJECT[] = "Reward Object";
inline constexpr char POPUP_CANVAS[] = "Popup Canvas";
inline constexpr char MAIN_CANVAS[] = "Main Canvas";

} // namespace TagManager

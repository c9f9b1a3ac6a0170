// What is drawn over what on the UI layer of a level. The overlays' shadow takes the order below each overlay.
#pragma once

#include "ui/screens/scene_canvases.h"

namespace LevelUiOrder {
inline constexpr int kBars = -20;
inline constexpr int kFlyingIcons = -10;
// A shot that earns a word of praise often earns a star too, and both swell up in the middle of the screen.
inline constexpr int kHighlightScore = -8;
// Behind the booster that comes out of it.
inline constexpr int kChest = -3;
inline constexpr int kOverlay = 1;
inline constexpr int kDeathBubble = 2;
inline constexpr int kPraise = 4;
inline constexpr int kHand = CanvasOrder::kPopups + 10;
inline constexpr int kOverPopups = kHand + 1;
} // namespace LevelUiOrder

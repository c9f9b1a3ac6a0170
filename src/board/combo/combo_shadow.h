// How the combo uses the board's shadow: to dim the scenery behind a long run, and to spotlight the tree's reward.
#pragma once

namespace ComboShadow {

// Over the scenery and under everything else.
inline constexpr int kBackdropOrder = 2;
inline constexpr float kFadeSeconds = 0.1f;
// Over the whole board.
inline constexpr int kSpotlightOrder = 500;
inline constexpr float kSpotlightOpacity = 0.6f;

} // namespace ComboShadow

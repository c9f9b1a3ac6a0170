// The five scenes.
#pragma once

namespace SceneNames {

// Inline constexpr arrays, so every file that includes them shares one definition of each name.
inline constexpr char kSplash[] = "Splash";
inline constexpr char kHome[] = "Home";
inline constexpr char kMap[] = "Map";
inline constexpr char kDungeon[] = "Dungeon";
inline constexpr char kGamePlay[] = "GamePlay";

} // namespace SceneNames

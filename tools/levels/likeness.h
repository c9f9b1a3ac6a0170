// Boards that look alike: what a player sees first of a board is where its balls hang, whatever their colours.
#pragma once

#include <memory>
#include <string>
#include <vector>

class LevelData;

namespace Levels {

struct Board {
    std::string name;
    std::shared_ptr<LevelData> level;
    // Boards of one place are never seen side by side, as a gentler variant stands in for its map level.
    std::string place;
};

struct LookAlikes {
    std::string first;
    std::string second;
    // The share of the two outlines that they have in common, 1 for the same outline.
    float likeness;
};

// Two boards are alike when they share this much of their outline, as they stand or one of them mirrored.
constexpr float kMostLikeness = 0.9f;

// The cells that hold a ball in both boards, as a share of those that hold one in either.
float LikenessOf(const LevelData& first, const LevelData& second);
// Every pair that is too alike, in the order of the boards.
std::vector<LookAlikes> FindLookAlikes(const std::vector<Board>& boards);

} // namespace Levels

// What a player achieved in one level.
#pragma once

struct LevelUserData {
    int levelIndex = 0;
    int highestScore = 0;
    int starsCount = 0;
    int questType = 0;
};

// Small records about a level: what it asks for and what a player achieved in it.
#pragma once

struct LevelTargetData {
    int targetType = 0;
    int targetAmount = 0;
};

struct LevelUserData {
    int levelIndex = 0;
    int highestScore = 0;
    int starsCount = 0;
    int questType = 0;
};

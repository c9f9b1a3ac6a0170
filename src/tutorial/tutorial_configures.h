// The table "tables/tutorials.json": what each tutorial level says, and the demonstration that it plays.
#pragma once

#include <string>
#include <vector>

struct TutorialField {
    int level = 0;
    std::string localizationKey;
    // Both empty for a tutorial that only shows a text bubble.
    std::string animationDataPath;
    std::string animationName;

    // The path as a Skeleton takes it.
    std::string SkeletonName() const;
};

struct TutorialConfigures {
    static const TutorialConfigures& Shipped();

    bool ContainsTutorialAtLevel(int levelIndex) const;
    // The first entry stands in for a level that has none. Throws if the table is empty.
    const TutorialField& GetTutorialDataByLevelIndex(int levelIndex) const;

    std::vector<TutorialField> tutorials;
};

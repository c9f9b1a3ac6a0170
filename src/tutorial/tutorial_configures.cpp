/*
 * Loads the tutorial table once, on first use, and answers lookups by level number from that
 * shared copy.
 */
#include "tutorial/tutorial_configures.h"

#include "core/array_extensions.h"
#include "engine/json/json.h"

std::string TutorialField::SkeletonName() const {
    constexpr std::string_view kSuffix = ".asset";
    std::string name = animationDataPath;
    // Only the first ".asset" is cut, wherever it stands: "demo/hand.asset" gives "demo/hand". A
    // path without it, an empty one included, comes back unchanged.
    if (const std::size_t at = name.find(kSuffix); at != std::string::npos)
        name.erase(at, kSuffix.size());
    return name;
}

const TutorialConfigures& TutorialConfigures::Shipped() {
    static const TutorialConfigures shipped = [] {
        TutorialConfigures table;
        for (const Engine::Json& entry : Engine::Json::Load("tables/tutorials.json").Items())
            table.tutorials.push_back({entry["level"].AsInt(), entry["text"].AsString(), entry["skeleton"].AsString(),
                                       entry["clip"].AsString()});
        return table;
    }();
    return shipped;
}

bool TutorialConfigures::ContainsTutorialAtLevel(int levelIndex) const {
    return ArrayExtensions::FindBy(tutorials, &TutorialField::level, levelIndex) != nullptr;
}

const TutorialField& TutorialConfigures::GetTutorialDataByLevelIndex(int levelIndex) const {
    const TutorialField* entry = ArrayExtensions::FindBy(tutorials, &TutorialField::level, levelIndex);
    // The reference points into the table, so it stays good as long as the table's entries are not
    // changed.
    return entry ? *entry : tutorials.at(0);
}

#pragma once

#include "core/array_extensions.h"

#include <vector>

/// How one level is played by one user type.
struct SegmentGroup {
    static constexpr int kNoVariant = -1;

    int id = 0;         ///< The user type.
    int ballAmount = 0; ///< The moves of that type, and the most balls that a win classed as that type may use.
    int levelFileExtension = kNoVariant;
};

struct LevelSegmentation {
    int level = 0;
    std::vector<SegmentGroup> groups;

    const SegmentGroup* GetSegmentGroupById(int id) const {
        return ArrayExtensions::FindBy(groups, &SegmentGroup::id, id);
    }

    /// The first group that allows so many balls, else the last one; null only when there are no groups.
    const SegmentGroup* GetSegmentGroupByUsedBallAmount(int usedBallAmount) const {
        const auto* fitting = ArrayExtensions::FindFirst(
            groups, [=](const SegmentGroup& group) { return group.ballAmount >= usedBallAmount; });
        return fitting || groups.empty() ? fitting : &groups.back();
    }
};

struct UserSegConfigures_UserTypeData {
    int type = 0;
    int numberLose = 0; ///< Losses in a row that move this type to the next weaker one.
    int numberWin = 0;  ///< Wins in a row that move the next weaker type to this one.
};

/// The user types, from 1 (strongest) to 4, and the levels that adapt to them.
struct UserSegConfigures {
    int numberLevelIdentification = 0; ///< Wins that it takes to identify a new player.
    std::vector<UserSegConfigures_UserTypeData> userTypes;
    std::vector<LevelSegmentation> levels;

    const UserSegConfigures_UserTypeData* GetUserTypeData(int type) const {
        return ArrayExtensions::FindBy(userTypes, &UserSegConfigures_UserTypeData::type, type);
    }

    const LevelSegmentation* GetSegmentationByLevel(int level) const {
        return ArrayExtensions::FindBy(levels, &LevelSegmentation::level, level);
    }
};

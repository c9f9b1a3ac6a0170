#pragma once

#include "core/array_extensions.h"
#include "economy/rewards/rewarded_item.h"

#include <string>
#include <vector>

/// The gift of one day.
struct DailyGiftDay {
    int dayNumber = 0;              ///< From 1.
    int doubleReward = 0;           ///< 1 when a video may double it.
    std::vector<std::string> items; ///< Such as "coin|50".

    std::vector<RewardedItem> RewardedItems() const;
};

/// The series of daily gifts and its bonus days, from the remote text "daily_gift".
struct DailyGiftData {
    std::vector<DailyGiftDay> listDailyGiftDayData;
    std::vector<DailyGiftDay> listBonusData;
    std::string textTitle;
    std::string textBonus;

    const DailyGiftDay* GetDayByNumber(int num) const {
        return ArrayExtensions::FindBy(listDailyGiftDayData, &DailyGiftDay::dayNumber, num);
    }
};

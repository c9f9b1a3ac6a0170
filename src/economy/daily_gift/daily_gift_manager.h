// Counts the calendar days on which the player has come back in a row, and says when a gift is due.
#pragma once

#include "core/singleton.h"
#include "economy/daily_gift/daily_gift_data.h"
#include "events/event_reward_data.h"
#include "platform/date_time.h"

#include <optional>

class DailyGiftManager : public PersistentSingleton<DailyGiftManager> {
public:
    using DateTime = Platform::DateTime;

    static constexpr int kDaysPerPage = 5;

    static std::vector<EventRewardData> AsRewards(const std::vector<RewardedItem>& items);

    // Empty before the home scene.
    static Ref<DailyGiftManager> instance() { return InstanceExists() ? &Instance() : nullptr; }

    void Start() override { BeginIfFirstRun(); }

    // True, once a day, when a gift with anything in it is due; the three below then describe it.
    bool UpdateDailyGift();
    int CurrentDay() const { return currentDay; }
    // The day before the first of the page that holds today.
    int StartShowDay() const { return startShowDay; }
    // Empty when no bonus is configured.
    const std::optional<DailyGiftDay>& BonusDay() const { return bonusDay; }

    // The day counts as given before its popup is answered, so its gift is kept in the save until then. A bonus that
    // has yet to join the items is kept with them.
    void KeepUnclaimed(std::vector<RewardedItem> items, bool withBonus) const;

    // Marks the day as given, unless it has been. After a missed day the count starts again.
    bool ValidateTime(DateTime dateTime);
    int CalculateStartShownDay() const { return (currentDay - 1) / kDaysPerPage * kDaysPerPage; }

    // In calendar days.
    int GetDiffTimeFromFirstTime(DateTime dateTime) const;
    int GetDiffDayFromLastTime(DateTime dateTime);
    double GetDiffHourFromLastTime(DateTime dateTime) const;
    int GetHoursLastTime() const;
    void AddDaysToLastTime();
    void SaveDateTimeAsFirst(DateTime dateTime);
    void SaveDateTimeAsLast(DateTime dateTime);

private:
    void BeginIfFirstRun();
    void SetCurrentDay(int day);
    void RestartSeries(DateTime now);
    void ChooseBonusDay(const DailyGiftData& gifts, DateTime now);

    int currentDay = 0;
    int startShowDay = 0;
    std::optional<DailyGiftDay> bonusDay;
    DateTime lastTimeReceive;
};

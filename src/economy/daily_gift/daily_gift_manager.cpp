/*
 * Decides from two stored dates whether a daily gift is due and which day of the series it belongs
 * to. One date anchors the count and the other marks the last day given. UpdateDailyGift first
 * lets ValidateTime move them, then derives the day, its page and the bonus, and finally records
 * the gift as owed. A day number is the count of calendar days since the anchor, so an anchor of
 * yesterday means day 1.
 */
#include "economy/daily_gift/daily_gift_manager.h"

#include "core/const.h"
#include "core/logger.h"
#include "core/persistence/player_pref_utils.h"
#include "core/remote_config/remote_config_manager.h"
#include "core/utils.h"
#include "events/owed_rewards.h"
#include "platform/clock.h"

using Platform::DateTime;

namespace {

constexpr double kSecondsPerHour = 3600;
// The value of SAVE_FIRST_TIME_WIN_LEVEL01_RECEIVE_GIFT once day 1 has been given.
constexpr int kFirstDayGiven = 2;

DateTime Now() {
    return Platform::GetClock().LocalNow();
}

std::optional<DateTime> Stored(const char* key) {
    return DateTime::Parse(PlayerPrefUtils::GetString(key));
}

DateTime LastGiftDate() {
    return Stored(Const::DAILY_LAST_RECEIVED_DAY).value_or(Now());
}

int DaysBetween(DateTime from, DateTime to) {
    return static_cast<int>(Zorvik::Utils::GetDifferenceDayBetween(from, to));
}

void Store(const char* key, DateTime date) {
    PlayerPrefUtils::SetString(key, date.ToString());
    PlayerPrefUtils::Save();
}

} // namespace

std::vector<EventRewardData> DailyGiftManager::AsRewards(const std::vector<RewardedItem>& items) {
    std::vector<EventRewardData> rewards;
    for (const RewardedItem& item : items)
        rewards.push_back({item.Id(), item.Amount()});
    return rewards;
}

// A date that cannot be read counts as a first run, on which no gift is due.
void DailyGiftManager::BeginIfFirstRun() {
    if (Stored(Const::DAILY_FIRST_DAY) && Stored(Const::DAILY_LAST_RECEIVED_DAY))
        return;
    // With both dates set to today, ValidateTime finds a difference of 0 and refuses until the
    // date changes.
    SaveDateTimeAsFirst(Now());
    SaveDateTimeAsLast(Now());
}

bool DailyGiftManager::ValidateTime(DateTime dateTime) {
    BeginIfFirstRun();
    const int days = GetDiffDayFromLastTime(dateTime);
    // 0 means that today has been given. A clock set back gives a negative count and leaves both
    // dates untouched.
    if (days <= 0)
        return false;
    // With the last gift on the 3rd and today the 5th, days is 2, so the anchor moves to the 4th
    // and today counts as day 1.
    if (days > 1)
        SaveDateTimeAsFirst(dateTime.AddDays(-1));
    SaveDateTimeAsLast(dateTime);
    return true;
}

bool DailyGiftManager::UpdateDailyGift() {
    const DateTime now = Now();
    if (!ValidateTime(now))
        return false;

    const DailyGiftData& gifts = RemoteConfigManager::Instance().RM_DailyGiftDataConfigures();
    // Must follow ValidateTime, which may just have moved the anchor that this count starts from.
    SetCurrentDay(GetDiffTimeFromFirstTime(now));
    // With days 1 to 10 configured, the eleventh day in a row finds no entry and starts again at
    // 1.
    if (!gifts.GetDayByNumber(currentDay))
        RestartSeries(now);
    if (currentDay == 1) {
        PlayerPrefUtils::SetInt(PlayerPrefConsts::SAVE_FIRST_TIME_WIN_LEVEL01_RECEIVE_GIFT, kFirstDayGiven);
        PlayerPrefUtils::Save();
    }
    Logger::d("currentDay: {}", currentDay);
    Logger::d("startShowDay: {}", startShowDay);
    ChooseBonusDay(gifts, now);
    // Looked up only now, because ChooseBonusDay may restart the series and change currentDay.
    const DailyGiftDay* today = gifts.GetDayByNumber(currentDay);
    const bool withBonus = bonusDay && bonusDay->dayNumber == currentDay;
    // The day still counts, but a gift whose every item was refused is not shown empty.
    if (!today || (today->RewardedItems().empty() && (!withBonus || bonusDay->RewardedItems().empty())))
        return false;
    KeepUnclaimed(today->RewardedItems(), withBonus);
    return true;
}

void DailyGiftManager::KeepUnclaimed(std::vector<RewardedItem> items, bool withBonus) const {
    if (withBonus)
        std::ranges::move(bonusDay->RewardedItems(), std::back_inserter(items));
    OwedRewards::Set(AsRewards(items), OwedRewards::Debt::DailyGift);
    PlayerPrefUtils::Save();
}

// The saved counter is an index into the bonus list and advances once the current bonus day has
// passed. With bonuses on days 7 and 14, day 8 moves on to 14 if at least 14 gift days are
// configured; otherwise the series restarts and heads for day 7 again. The last bonus stays
// chosen.
void DailyGiftManager::ChooseBonusDay(const DailyGiftData& gifts, DateTime now) {
    const std::vector<DailyGiftDay>& bonuses = gifts.listBonusData;
    bonusDay.reset();
    if (bonuses.empty())
        return;
    const int last = static_cast<int>(bonuses.size()) - 1;
    // The cap handles a configured list that has become shorter than the saved index.
    const int index = std::min(PlayerPrefUtils::GetCounter(Const::DAILY_BONUS_DAY), last);
    bonusDay = bonuses[index];
    if (currentDay <= bonusDay->dayNumber || index == last)
        return;

    if (std::ssize(gifts.listDailyGiftDayData) < bonuses[index + 1].dayNumber) {
        RestartSeries(now);
        return;
    }
    PlayerPrefUtils::SetInt(Const::DAILY_BONUS_DAY, index + 1);
    PlayerPrefUtils::Save();
    bonusDay = bonuses[index + 1];
}

// Sets the day and its page together so that they agree: day 7 gives a start of 5, and the page
// shows days 6 to 10.
void DailyGiftManager::SetCurrentDay(int day) {
    currentDay = day;
    startShowDay = CalculateStartShownDay();
}

void DailyGiftManager::RestartSeries(DateTime now) {
    SetCurrentDay(1);
    // Anchored to yesterday, so that tomorrow's count comes out as 2 and the series carries on.
    SaveDateTimeAsFirst(now.AddDays(-1));
}

int DailyGiftManager::GetDiffTimeFromFirstTime(DateTime dateTime) const {
    return DaysBetween(Stored(Const::DAILY_FIRST_DAY).value_or(Now()), dateTime);
}

// Also refreshes lastTimeReceive from the save, which is why this is not const.
int DailyGiftManager::GetDiffDayFromLastTime(DateTime dateTime) {
    lastTimeReceive = LastGiftDate();
    return DaysBetween(lastTimeReceive, dateTime);
}

double DailyGiftManager::GetDiffHourFromLastTime(DateTime dateTime) const {
    const double hours = dateTime.SecondsSince(LastGiftDate()) / kSecondsPerHour;
    Logger::d(" _diff.Hours: {}", static_cast<int>(hours));
    return hours;
}

int DailyGiftManager::GetHoursLastTime() const {
    const DateTime last = LastGiftDate();
    // Hours since midnight on the day of the last gift, cut to a whole number: 15:40 gives 15.
    return static_cast<int>(last.SecondsSince(last.Date()) / kSecondsPerHour);
}

void DailyGiftManager::AddDaysToLastTime() {
    SaveDateTimeAsLast(LastGiftDate().AddDays(1));
}

void DailyGiftManager::SaveDateTimeAsFirst(DateTime dateTime) {
    Store(Const::DAILY_FIRST_DAY, dateTime);
}

void DailyGiftManager::SaveDateTimeAsLast(DateTime dateTime) {
    lastTimeReceive = dateTime;
    Store(Const::DAILY_LAST_RECEIVED_DAY, dateTime);
}

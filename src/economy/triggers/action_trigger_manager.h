#pragma once

#include "core/singleton.h"
#include "economy/triggers/action_trigger.h"

#include <optional>
#include <string_view>
#include <vector>

/// The player statistics that switch offers, piggy banks and money trees on. Wins, losses and run-outs count from the
/// start of the run; the rest is a snapshot taken by `UpdateGameProperties`.
class ActionTriggerManager : public PersistentSingleton<ActionTriggerManager> {
public:
    /// Starts the statistics of a run. The two day counts stay, as the home scene may have set them already.
    void Configure();

    /// Reloads what derives from the save and the live events.
    void UpdateGameProperties();

    /// None for an unknown key.
    std::optional<int> GetValueByActionKey(std::string_view actionKey) const;

    /// Whether every trigger holds. One with an unknown key never does.
    bool CheckIfScriptMeetConditions(const std::vector<ActionTrigger>& actionTriggers) const;

    void HandleWin();
    void HandleLose();
    void RunOutSomeBoosters() { m_anyBoosterJustRunOut = true; }
    void UpdateOutOfMoveTimeCount();
    void UpdateDayBack(int dayBack) { m_dayBack = dayBack; }
    void UpdateTimeSleep(int timeSleep) { m_timeSleep = timeSleep; }

private:
    static constexpr int kNoLevel = -1;

    int m_totalPurchased = 0;
    int m_averagePurchased = 0;
    int m_totalCoin = 0;
    int m_continuousWin = 0;
    int m_totalWin = 0;
    int m_totalLose = 0;
    int m_highestPlayedLevel = 0;
    int m_outOfMoveTimeCount = 0;
    int m_runOutMovesLevel = kNoLevel;
    int m_dayBack = 0;
    int m_timeSleep = 0;
    bool m_anyBoosterJustRunOut = false;
    bool m_piggyBankFull = false;
    bool m_moneyTreeCompleted = false;
};

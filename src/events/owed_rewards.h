// Rewards that count as given but have not been collected yet. They are kept in the preferences, so that the player
// gets them exactly once whenever the game is closed.
#pragma once

#include "events/event_reward_data.h"

#include <optional>
#include <vector>

struct EventPrefsAttribute;
struct EventRemoteData;

namespace OwedRewards {

enum class Debt { Milestone, DailyGift };

// Replaces what is owed. It does not save: the caller does, together with the progress that made the rewards due.
void Set(const std::vector<EventRewardData>& rewards, Debt debt = Debt::Milestone);

// For a caller that grants the rewards itself, and saves.
void Forget(Debt debt);

// Grants and forgets whatever is owed, in one save. That includes the reached milestones of events that no longer
// run, or whose progress has already passed them.
void Pay(Debt debt = Debt::Milestone);

// Only the milestones of Pay: those that no popup will pay any more. A popup may be showing a reward meanwhile.
void PayLapsedMilestones();

// Owes every milestone that the instance's points reach and its progress has not paid, unless it is owed already.
// The milestones stay with the event until its reward popup or quest page pays them, or until it ends. It does not
// save: the caller does, together with the points.
void Earn(const EventPrefsAttribute& instance, const EventRemoteData& event);

// What is owed for that milestone of the instance, if it has been reached.
std::optional<std::vector<EventRewardData>> FindEarned(const EventPrefsAttribute& instance, int milestone);

// Takes the milestone off what is owed, for a caller that counts it as paid in the same save; false when it was not
// owed. It does not save.
bool TakeEarned(const EventPrefsAttribute& instance, int milestone);

} // namespace OwedRewards

// Shows, one after the other, what a running win streak gives at the start of a level.
#pragma once

#include "core/base_behaviour.h"
#include "events/event_reward_data.h"

#include <vector>

class GUIStreakRewardBooster : public BaseBehaviour {
public:
    static void Build(Node& root);

    void Configure(std::vector<EventRewardData> rewards, Action onComplete);

    Ref<Text> message;
    Ref<Text> amount;
    Ref<SpriteRenderer> boosterSpriteRenderer;

private:
    Routine DoShow(std::vector<EventRewardData> rewards, Action onComplete);
};

// The map's icon of the piggy bank or of the money tree: plain, calling for a tap, or counting down.
#pragma once

#include "core/base_behaviour.h"

class EventCountdown;

class GUISpecialEventIcon : public BaseBehaviour {
public:
    enum class State { NORMAL, REACH_GOAL, WAITING };

    // Both start hidden.
    static GUISpecialEventIcon& BuildPiggyBank(Node& column);
    static GUISpecialEventIcon& BuildMoneyTree(Node& column);

    // A waiting icon shows the countdown of `duration` seconds in place of the message.
    void Configure(State state, const std::string& message, double duration);
    // At its end the money tree, the only one that waits, is refreshed.
    void AnimateTimeCount(double duration);

    Ref<Button> button;
    Ref<Skeleton> iconAnimation;
    Ref<Text> messageText;
    Ref<Node> noticeObject;
    std::string normalAnimation = "icon";
    std::string waitingAnimation = "icon";
    std::string reachGoalAnimation;

private:
    static GUISpecialEventIcon& Build(Node& column, const std::string& skeleton);

    Ref<EventCountdown> m_countdown;
};

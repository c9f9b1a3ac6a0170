// Shows what is in a gift box of the map. It pays nothing: the quest reward popup does, when the box is reached.
#pragma once

#include "events/event_reward_data.h"
#include "ui/screens/gui_base_popup.h"

#include <vector>

class UnlockLevel_Rewared_Popup : public GUIBasePopup {
public:
    enum class State { PLAY, CLOSE };

    static UnlockLevel_Rewared_Popup& Build(Node& parent);

    void Configure(const std::vector<EventRewardData>& rewards);
    void OnAnimationOutEnd() override;

    void Play();
    void Close();

    Ref<Node> rewardContainer;

private:
    State m_state = State::CLOSE;
};

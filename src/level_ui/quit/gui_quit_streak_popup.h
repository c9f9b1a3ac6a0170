// Asks whether to give up the level, and with it a win streak.
#pragma once

#include "events/event_prefs_attribute.h"
#include "ui/screens/gui_base_popup.h"

class GUIQuitStreakPopup : public GUIBasePopup {
public:
    // Handed to the callback of Configure once the popup has left the screen.
    enum class State { QUIT, RESUME };

    static GUIQuitStreakPopup& Build(Node& parent);

    void Configure(EventInstance eventAtt, std::function<void(State)> onAnimationOutEnd);
    void OnShow() override;
    void OnAnimationOutEnd() override;

    void EndStreak() { Choose(State::QUIT); }
    void Resume() { Choose(State::RESUME); }

    Ref<Text> messageText;

private:
    void Choose(State state);

    std::function<void(State)> m_onAnimationOutEnd;
    // Stays empty when the popup is hidden without an answer; the callback is then kept for later.
    std::optional<State> m_state;
    // Supplies the number of wins for the warning, and must be set before OnShow.
    EventInstance m_eventAtt;
};

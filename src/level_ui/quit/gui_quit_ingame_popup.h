// Asks whether to give up the level.
#pragma once

#include "level_ui/quit/gui_warning_lost_progress_popup.h"

class GUIQuitIngamePopup : public GUIWarningLostProgressPopup {
public:
    // The cross on the frame answers RESUME, so dismissing the popup does not give up the level.
    enum class State { RESUME, CLOSE };

    static GUIQuitIngamePopup& Build(Node& parent);

    void Configure(std::function<void(State)> onAnimationOutEnd);
    void OnAnimationOutEnd() override;

    // Gives the level up.
    void Close() { Choose(State::CLOSE); }
    void Resume() { Choose(State::RESUME); }

private:
    void Choose(State state);

    std::function<void(State)> m_onAnimationOutEnd;
    // Empty until a button is pressed, and again after Configure.
    std::optional<State> m_state;
};

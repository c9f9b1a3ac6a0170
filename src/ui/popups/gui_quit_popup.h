// Asks whether to leave. What the two buttons mean is up to the opener.
#pragma once

#include "ui/screens/gui_base_popup.h"

class GUIQuitPopup : public GUIBasePopup {
public:
    enum class ActionState { BUTTON_1, BUTTON_2, CLOSE };

    static constexpr char kName[] = "Quit Popup";
    // The home scene's: the first button stays, the second quits the game.
    static GUIQuitPopup& Build(Node& parent);
    // With the buttons "continue" and "quit".
    static GUIQuitPopup& Build(Node& parent, std::string name, const Kit::Caption& title, const Kit::Caption& question);

    void Configure(std::function<void(ActionState)> onClosed) { m_onAnimationOutEnd = std::move(onClosed); }
    void OnPressedButton1() { Answer(ActionState::BUTTON_1); }
    void OnPressedButton2() { Answer(ActionState::BUTTON_2); }
    void Close() { Answer(ActionState::CLOSE); }

    void OnShow() override { m_state = ActionState::CLOSE; }
    void OnAnimationOutEnd() override {
        GUIBasePopup::OnAnimationOutEnd();
        Invoke(m_onAnimationOutEnd, m_state);
    }

private:
    void Answer(ActionState state) {
        m_state = state;
        HidePopup();
    }

    std::function<void(ActionState)> m_onAnimationOutEnd;
    ActionState m_state = ActionState::CLOSE;
};

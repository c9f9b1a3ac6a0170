// Greets the player who returns to the running game.
#pragma once

#include "ui/screens/gui_base_popup.h"

class GUIWelcomeBackPopup : public GUIBasePopup {
public:
    static GUIWelcomeBackPopup& Build(Node& parent);

    // Called without an argument, it clears the callback of an earlier opening.
    void Configure(Action onClosed = {}) { m_onAnimationOutEnd = std::move(onClosed); }
    void Close() { HidePopup(); }

    void OnAnimationOutEnd() override {
        GUIBasePopup::OnAnimationOutEnd();
        // Runs after the base, so the opener's callback finds the popup already hidden.
        Invoke(m_onAnimationOutEnd);
    }

private:
    Action m_onAnimationOutEnd;
};

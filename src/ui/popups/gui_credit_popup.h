// Says who and what made the game.
#pragma once

#include "ui/screens/gui_base_popup.h"

class GUICreditPopup : public GUIBasePopup {
public:
    static GUICreditPopup& Build(Node& parent);

    // Each call replaces the previous callback, and a call without one clears it.
    void Configure(Action onClosed = {}) { m_onAnimationOutEnd = std::move(onClosed); }
    void Close() { HidePopup(); }

    // Calls back first, before the base class handles the end of the animation.
    void OnAnimationOutEnd() override {
        Invoke(m_onAnimationOutEnd);
        GUIBasePopup::OnAnimationOutEnd();
    }

private:
    Action m_onAnimationOutEnd;
};

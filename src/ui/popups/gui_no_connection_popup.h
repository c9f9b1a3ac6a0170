// Tells the player that what they asked for needs a network.
#pragma once

#include "ui/screens/gui_base_popup.h"

class GUINoConnectionPopup : public GUIBasePopup {
public:
    static GUINoConnectionPopup& Build(Node& parent);
    // Configures the global one and forces it up.
    static void Open(Action onClosed = {});

    void Configure(Action onClosed = {}) { m_onAnimationOutEnd = std::move(onClosed); }
    void Close() { HidePopup(); }

    void OnAnimationOutEnd() override {
        Invoke(m_onAnimationOutEnd);
        GUIBasePopup::OnAnimationOutEnd();
    }

private:
    Action m_onAnimationOutEnd;
};

// Asks whether to give up the level, and with it a win streak.
#pragma once

// SEAM(GUIQuitStreakPopup): the popup itself; BoardGUIManager needs only its enum so far
class GUIQuitStreakPopup {
public:
    enum class State { QUIT, RESUME };
};

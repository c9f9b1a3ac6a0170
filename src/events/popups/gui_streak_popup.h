// The popup of the win streak.
#pragma once

// SEAM(GUIStreakPopup): the popup itself; BoardGUIManager needs only its enums so far
class GUIStreakPopup {
public:
    enum class State { NORMAL, WIN, LOSE };
    enum class ActionState { NEXT_LEVEL, BACK_TO_MAP, NONE };
};

// Asks whether to give up the level.
#pragma once

// SEAM(GUIQuitIngamePopup): the popup itself; BoardGUIManager needs only its enum so far
class GUIQuitIngamePopup {
public:
    enum class State { RESUME, CLOSE };
};

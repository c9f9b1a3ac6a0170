// Tells the player on the map that a newer version is out.
#pragma once

#include "ui/screens/gui_base_popup.h"

class GUIUpdatePopup : public GUIBasePopup {
public:
    static GUIUpdatePopup& Build(Node& parent);

    void OnShow() override;
    // Remembers that the player means to update, which earns them the rewards once they have.
    void PressedUpdate();
    void Close() { HidePopup(); }

    Ref<Text> messageText;
};

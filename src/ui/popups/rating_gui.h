// Asks for a rating out of five stars, and leads to the store's page.
#pragma once

#include "ui/screens/gui_base_popup.h"

class RatingGUI : public GUIBasePopup {
public:
    static constexpr char kName[] = "Rating Popup";
    static RatingGUI& Build(Node& parent);

    void OnShow() override { LightUpTo(-1); }
    void OnClickStar(int num);
    void Close() { HidePopup(); }

    // The first child of each is the lit star.
    std::vector<Ref<Node>> starsTransform;

private:
    void LightUpTo(int num) const;
};

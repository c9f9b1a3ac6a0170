// A screen that slides in to offer a free booster. Nothing opens it, and its buttons do nothing.
#pragma once

#include "ui/screens/base_screen.h"

class FreeBooster_GUI : public BaseScreen {
public:
    static constexpr char kName[] = "Popup_FreeBooster";
    static FreeBooster_GUI& Build(Node& parent);

    void OnAnimationIn() override;
    void OnAnimationOut() override;

    void Play() {}
    void WatchVideo() {}
    void Claim() {}

    Ref<Node> popupContent;
    Vec2 startPos{0, 1500};
    Vec2 endPos{0, 0};
    Ease animInEase = Ease::OutBack;
    Ease animOutEase = Ease::InBack;
    float animInTime = 0.7f;
    float animOutTime = 0.25f;
};

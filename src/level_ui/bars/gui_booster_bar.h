// The four booster buttons at the foot of a level. They show the inventory and pass presses on to the board.
#pragma once

#include "level_ui/bars/gui_booster.h"

class GUIBoosterBar : public BaseBehaviour {
public:
    // From the board's edges, in canvas units.
    static constexpr float kSideMargin = 50;

    static GUIBoosterBar& Build(Node& parent);

    void Configure();
    void Reset();
    void UpdateGUI();
    // Not ready: every button faded and deaf, as once the level is lost.
    void SetReady(bool ready);
    Sprite GetTextureBooster(BoosterIndexEnum boosterIndex, bool isLock) const;
    GUIBooster& ButtonOf(BoosterIndexEnum slot) const;

    void OnPressedLongAim();
    void OnPressedRainbow();
    void OnPressedRandomBooster();
    void OnPressedSwap3Balls();

    // The bar never leaves the screen.
    void Show(float /*showDuration*/) {}
    void Hide(float /*hideDuration*/) {}

    Ref<GUIBooster> swap3BallsBooster;
    Ref<GUIBooster> longAimBooster;
    Ref<GUIBooster> rainbowBooster;
    Ref<GUIBooster> randomBooster;
};

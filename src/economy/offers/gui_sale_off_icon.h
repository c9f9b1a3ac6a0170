// The map's reminder of a running sale: it counts down, and now and then slides half out of the way. Its first stretch
// in view lasts until the player has had it in sight for that long.
#pragma once

#include "core/base_behaviour.h"
#include "economy/offers/iap_script.h"

class EventCountdown;

class GUISaleOffIcon : public BaseBehaviour {
public:
    enum class State { SHOWN, HIDED };

    // Hidden, with a button named after the script.
    static GUISaleOffIcon& Build(Node& column, const std::string& scriptName, std::string_view picture);

    void Configure(const IAPScript& script);
    void OpenSaleOffPopup();
    void Show() { SlideTo(State::SHOWN); }
    void Hide() { SlideTo(State::HIDED); }

    void Update() override;

    Ref<Node> container;
    Ref<EventCountdown> countdown;
    Ref<Text> titleText;
    float shownPosX = 0;
    float hidedPosX = -62;
    // In seconds.
    int showDuration = 10;
    int hideDuration = 30;

private:
    Routine DoSlideNowAndThen();
    void SlideTo(State state);
    // Whether it stands at the column's outer edge, which is the screen's.
    bool IsAtColumnEdge() const;

    Ref<CanvasGroup> m_plate;
    int m_timeCount = 0;
    State m_state = State::SHOWN;
    IAPScript m_IAPScript;
};

// The icon that blinks while the device has no network.
#pragma once

#include "core/base_behaviour.h"

class InternetChecker : public BaseBehaviour {
public:
    static InternetChecker& Build(Node& parent);
    // The one made last. The global canvas has one, so there is one from the home scene on.
    static Ref<InternetChecker> instance();

    // Where it stands in that scene. Every scene load places it.
    void PlaceFor(std::string_view scene);
    // Whether there is a network right now.
    bool InternetChecking();
    void OnClick();

    void Awake() override;
    void Start() override { InternetChecking(); }
    void Update() override;
    void OnFocus(bool hasFocus) override;

    bool show = true;

private:
    bool TakesTaps() const;
    void Recheck();
    void Blink();

    bool _isHasConnection = true;
    float _a = 0;
    Ref<Image> _sprite;
    float _checkingTime = 0;
    float _countTime = 0;
};

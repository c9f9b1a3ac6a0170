/*
 * Watches the network and shows the result as a blinking badge. Start and each return of focus ask
 * the platform, and focus also opens a short window of repeated checks. The answer is kept in one
 * flag, which Update reads each frame to blink or hide the badge and to decide whether it takes
 * taps.
 */
#include "ui/global/internet_checker.h"

#include "core/logger.h"
#include "core/scene_names.h"
#include "engine/core/run_state.h"
#include "engine/core/time.h"
#include "engine/scene/scenes.h"
#include "platform/reachability.h"
#include "ui/kit/kit.h"
#include "ui/popups/gui_no_connection_popup.h"

namespace {

// With a check every 2 seconds, a window of 5 gives one at the moment of focus and two more, after
// about 2 and 4 seconds.
constexpr float kCheckingSeconds = 5;
constexpr float kSecondsBetweenChecks = 2;
constexpr float kBlinksPerSecond = 5;
constexpr float kHiddenAlpha = 0.01f;
// Below the middle of a scene's top bar.
constexpr Vec2 kUnderTheTopBar{0, -160};
// The title's logo fills the top's middle, so there it stands in the corner across from the pause button.
constexpr Vec2 kOppositeThePause{56, -52};

} // namespace

InternetChecker& InternetChecker::Build(Node& parent) {
    Button& button = Kit::PictureButton(parent, "offline", "ui/offline_badge", {}, 64);
    auto& checker = button.GetNode().Add<InternetChecker>();
    button.onClick.Connect(&checker, &InternetChecker::OnClick);
    return checker;
}

Ref<InternetChecker> InternetChecker::instance() {
    return Engine::RunState<Ref<InternetChecker>>();
}

void InternetChecker::Awake() {
    // Overwrites whatever was there, so a newer checker replaces an older one.
    Engine::RunState<Ref<InternetChecker>>() = this;
    _sprite = GetNode().Get<Image>();
}

void InternetChecker::PlaceFor(std::string_view scene) {
    if (scene == SceneNames::kHome)
        GetNode().SetAnchor(Anchor::kTopLeft).SetAnchoredPosition(kOppositeThePause);
    else
        GetNode().SetAnchor(Anchor::kTop).SetAnchoredPosition(kUnderTheTopBar);
}

// Stores the answer as well as returning it, so a call from elsewhere also updates the badge.
bool InternetChecker::InternetChecking() {
    return _isHasConnection = Platform::GetReachability().IsReachable();
}

bool InternetChecker::TakesTaps() const {
    return !_isHasConnection && Engine::Scenes::ActiveName() == SceneNames::kMap;
}

void InternetChecker::OnClick() {
    if (TakesTaps())
        GUINoConnectionPopup::Open();
}

void InternetChecker::OnFocus(bool hasFocus) {
    if (!hasFocus)
        return;
    Logger::d("3");
    _checkingTime = kCheckingSeconds;
    // Cleared along with the window, so that the next check comes a full interval after the one
    // below.
    _countTime = 0;
    InternetChecking();
}

void InternetChecker::Update() {
    if (show && _checkingTime > 0)
        Recheck();
    if (show && !_isHasConnection)
        Blink();
    else
        _sprite->SetAlpha(kHiddenAlpha);
    // It lies over the board, and must not swallow a shot.
    _sprite->SetRaycastTarget(TakesTaps());
}

void InternetChecker::Recheck() {
    _countTime += Engine::Time::Delta();
    _checkingTime -= Engine::Time::Delta();
    if (_countTime >= kSecondsBetweenChecks) {
        InternetChecking();
        _countTime = 0;
    }
}

// Alpha climbs from 0 to 1 and drops back at once. At 5 per second a climb lasts 0.2 seconds,
// about 12 frames at 60 a second.
void InternetChecker::Blink() {
    _a += Engine::Time::Delta() * kBlinksPerSecond;
    _sprite->SetAlpha(std::min(_a, 1.0f));
    if (_a >= 1)
        _a = 0;
}

/*
 * Ties the skin to the ball's subtype, and swaps it in the callback that runs once the change clip
 * has played.
 */
#include "balls/changing/color_change_animation.h"

#include "engine/skeleton/skeleton.h"

namespace {

// From the first change on, the idle is this brisk as well.
constexpr float kChangeSpeed = 2;

} // namespace

void ColorChangeAnimation::Configure(int sortingOrder, float scale, int subtype) {
    PlainCharacter::Configure(sortingOrder, scale);
    ConfigureCharacterSkinByColor(subtype);
}

void ColorChangeAnimation::ChangeColor(int subtype, Action onComplete) {
    AnimateChangeColor([this, subtype, onComplete] {
        ConfigureCharacterSkinByColor(subtype);
        AnimateIdle();
        Invoke(onComplete);
    });
}

Routine ColorChangeAnimation::DoAnimateChangeColor(Action onComplete) {
    characterAnimation->SetTimeScale(kChangeSpeed);
    // The wait is divided by the speed because Play gives the unscaled length: a 1 s clip is over
    // in 0.5 s.
    co_await Seconds{characterAnimation->Play(changeColorAnimation) / kChangeSpeed};
    Invoke(onComplete);
}

#include "ui/global/gui_transition_screen.h"

#include "engine/render/cover.h"
#include "engine/skeleton/skeleton.h"
#include "ui/kit/pictures.h"
#include "ui/widgets/canvas_resize.h"

namespace {

constexpr float kWideDisplayScale = 1.2f;

} // namespace

GUITransitionScreen& GUITransitionScreen::Build(Node& parent) {
    auto& screen = parent.AddChild("Transition Screen").Stretch().Add<GUITransitionScreen>();
    Node& cover = Kit::Shadow(screen.GetNode().AddChild("Cover"), 0).GetNode();
    // The leaves hide no page, as the scene built behind them has its first frame's pages before it is drawn, so they
    // never hold; as a cover, their art is wanted at every scene change, to close without a pause.
    cover.Add<Engine::Cover>(false, 0.0f);
    screen.animationObject = cover.SetActive(false);
    screen.skeletonAnimation = cover.AddChild("Leaves").Add<Skeleton>("transition");
    screen.skeletonAnimation->SetMixSeconds(0);
    screen.showAnimationDuration = screen.skeletonAnimation->Duration(screen.showAnimation);
    screen.hideAnimationDuration = screen.skeletonAnimation->Duration(screen.hideAnimation);
    return screen;
}

void GUITransitionScreen::Configure() {
    GetNode().SetLocalScale(CanvasResize::IsWideDisplay() ? kWideDisplayScale : 1);
    skeletonAnimation->SetTimeScale(0);
    animationObject->SetActive(false);
    m_currentState = State::HIDE;
}

float GUITransitionScreen::Show(Action onComplete) {
    StartRoutine(DoMove(State::SHOW, std::move(onComplete)));
    return showAnimationDuration;
}

float GUITransitionScreen::Hide(Action onComplete) {
    StartRoutine(DoMove(State::HIDE, std::move(onComplete)));
    return hideAnimationDuration;
}

Routine GUITransitionScreen::DoMove(State to, Action onComplete) {
    while (m_isMoving)
        co_await NextFrame{};

    if (m_currentState != to) {
        m_isMoving = true;
        animationObject->SetActive(true);
        skeletonAnimation->SetTimeScale(1);
        const float duration = skeletonAnimation->Play(to == State::SHOW ? showAnimation : hideAnimation);
        co_await Seconds{duration};

        // Routines run before skeletons, so the clip may still be a frame short of its last pose.
        skeletonAnimation->Advance(duration);
        skeletonAnimation->SetTimeScale(0);
        animationObject->SetActive(to == State::SHOW);
        m_currentState = to;
        m_isMoving = false;
    }
    Invoke(onComplete);
}

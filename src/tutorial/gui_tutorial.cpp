/*
 * Shows a tutorial step: a title, a looping skeleton demonstration and one button that closes it.
 * Build makes the parts, Configure fills them for a step, and the two animation hooks cover the
 * pause menu on the way in and uncover it once the popup is out.
 */
#include "tutorial/gui_tutorial.h"

#include "engine/skeleton/skeleton.h"
#include "engine/ui/clip.h"
#include "ui/global/global_ui_manager.h"
#include "ui/global/pause_menu.h"
#include "ui/kit/kit.h"

GUITutorial& GUITutorial::Build(Node& parent) {
    auto [popup, frame] = Create<GUITutorial>(
        parent, kName, {.title = Kit::Term("Tutorial/tut_title"), .size = {592, 840}, .close = false});
    popup.shadowImage = popup.GetNode().Get<Image>();
    popup.skeletonAnimation = BuildStage(frame.body, {0, 132}, 1);
    popup.titleText = Kit::Body(frame.body, "", {0, -168}, {492, 156}, 30);

    Button& done = Kit::PillButton(frame.body, "continue", Kit::Term("Tutorial/tut_got_it"), {0, -316});
    done.onClick.Connect(&popup, &GUITutorial::Close);
    // The frame has no close button, so cancelling also lands on this one.
    popup.cancelSelection = popup.defaultSelection = done;
    return popup;
}

Skeleton& GUITutorial::BuildStage(Node& parent, Vec2 at, float scale) {
    constexpr Vec2 kWindowSize{476, 404};
    // Demonstrations are made of the board's own sprites, at the board's size.
    constexpr float kBoardScale = 0.4f;

    Node& stage = Kit::Group(parent, "Stage", at).SetLocalScale(scale);
    Kit::Picture(stage, "tutorial/stage_sky", {});
    Node& window = Kit::Group(stage, "Window", {}, kWindowSize);
    // Cuts the demonstration off at the window's edges. The frame picture hangs on the stage,
    // outside the clipped node.
    window.Add<Engine::Clip>();
    Kit::Picture(stage, "tutorial/stage_frame", {});
    // Multiplies with the stage's scale: a stage at 0.5 shows the sprites at 0.2.
    return window.AddChild("Demonstration").SetLocalScale(kBoardScale).Add<Skeleton>();
}

void GUITutorial::Configure(const std::string& animationData, const std::string& animationName,
                            const std::string& title, Action onAnimationOutEnd, float backgroundTransparent) {
    m_onAnimationOutEnd = std::move(onAnimationOutEnd);
    titleText->SetText(title);
    shadowImage->SetAlpha(backgroundTransparent);

    // Without animation data the step is text only, and the skeleton keeps what it last loaded,
    // unseen.
    skeletonAnimation->SetVisible(!animationData.empty());
    if (animationData.empty())
        return;
    skeletonAnimation->Load(animationData);
    skeletonAnimation->Play(animationName, true);
}

void GUITutorial::OnAnimationIn() {
    // The flag pairs each Cover(true) with one Cover(false), even if a hook runs twice in a row.
    if (!std::exchange(m_coversPause, true))
        GlobalUIManager::Instance().pauseMenu->Cover(true);
    GUIBasePopup::OnAnimationIn();
}

void GUITutorial::OnAnimationOutEnd() {
    if (std::exchange(m_coversPause, false))
        GlobalUIManager::Instance().pauseMenu->Cover(false);
    // Taken out before it runs, so it runs once, and a callback that configures this popup again
    // keeps its new one.
    Invoke(std::exchange(m_onAnimationOutEnd, nullptr));
    GUIBasePopup::OnAnimationOutEnd();
}

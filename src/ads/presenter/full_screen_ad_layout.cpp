/*
 * Assembles the node tree of a full-screen ad and gives the ad component references to the parts
 * it drives. The backdrop, tip panel and mascot hang directly on the page, while the buttons and a
 * video's progress bar sit in a child fitted to the safe area.
 */
#include "ads/presenter/full_screen_ad.h"

#include "ads/presenter/tip_stage.h"
#include "engine/ui/safe_area_fitter.h"
#include "ui/kit/kit.h"

namespace {

void AddSwayingMascot(Node& parent) {
    constexpr float kSwayDegrees = 3;
    constexpr float kSwaySeconds = 0.9f;
    // Starting at -3 degrees lets the back-and-forth tween to +3 sway evenly about the upright.
    Node& feet = Kit::Group(parent, "Mascot").At(Anchor::kBottom, -236, 34).SetLocalRotation(-kSwayDegrees);
    Kit::Icon(feet, "ui/mascot", {0, 104}, 230);
    Tween::Rotate(feet, kSwayDegrees, kSwaySeconds)
        .SetEase(Ease::InOutSine)
        .SetLoops(Tween::kForever, LoopType::Yoyo)
        .SetRealTime();
}

} // namespace

FullScreenAd& FullScreenAd::Build(Node& parent, bool isVideo) {
    // Awake uses the title, text, stage and buttons, which are assigned further down, so it must
    // not run as soon as the component is added.
    const Engine::BuildScope wiredBeforeAwake;
    Node& node = parent.AddChild(isVideo ? "Rewarded Video" : "Interstitial").Stretch();
    FullScreenAd& ad = node.Add<FullScreenAd>(isVideo);
    node.Add<Image>("ads/backdrop");

    Node& panel = Kit::Panel(node, {0, 20}, {640, 850});
    ad.m_stage = TipStage::Build(panel);
    ad.m_stageButton = ad.m_stage->GetNode().At(0, 62).Add<Button>();
    ad.m_title = Kit::Ribbon(panel, "", {0, 424});
    ad.m_text = Kit::Body(panel, "", {0, -306}, {540, 130}, 32);
    AddSwayingMascot(node);
    Kit::Heading(node, Kit::Term("ad_tips"), {}, 60, 440).GetNode().At(Anchor::kBottom, 96, 126);

    Node& safeArea = node.AddChild("SafeArea");
    safeArea.Add<Engine::SafeAreaFitter>();
    ad.m_close = Kit::CloseButton(safeArea, {});
    ad.m_close->GetNode().At(Anchor::kTopRight, -64, -62);
    if (isVideo) {
        const Kit::BarParts bar = Kit::Bar(safeArea, {}, {480, 56}, Kit::Tone::Green);
        bar.node.At(Anchor::kTopLeft, 268, -62);
        ad.m_progress = bar.fill;
        ad.m_status = bar.text;
        // Shares the top right corner with the close button, which DoPlayVideo hides until the
        // countdown ends.
        ad.m_skip = Kit::PillButton(safeArea, "skip", Kit::Term("ad_skip"), {}, Kit::Tone::Blue, {176, 88});
        ad.m_skip->GetNode().At(Anchor::kTopRight, -106, -62);
    }
    return ad;
}

#include "level_ui/bars/board_status_bar.h"

#include "ui/kit/kit.h"
#include "ui/widgets/gui_custom_mark_progress.h"

namespace {

constexpr int kStarCount = 3;
constexpr Vec2 kScoreBarSize{360, 30};
constexpr float kStarSize = 52;
// The kit's track is made for paper, and would vanish into the wood.
constexpr Color kTrackShade = Color::Hex(0x808080);
// Enough to fill the notch of a phone, above the safe area.
constexpr float kOverhang = 160;

} // namespace

BoardStatusBar& BoardStatusBar::Build(Node& parent) {
    Node& root = parent.AddChild("Status Bar").SetAnchors(Anchor::kTopLeft, Anchor::kTopRight).SetPivot(Anchor::kTop);
    auto& bar = root.SetSizeDelta({0, kHeight}).Add<BoardStatusBar>();
    // The sprite reaches below the wood, to hold its shadow.
    Kit::Plate(root, "level/top_bar", {}, {}).SetRaycastTarget(true).GetNode().Stretch(0, -kOverhang, 0, -20);

    const Kit::CounterParts target = Kit::CounterPlate(root, {}, {-248, 2}, {200, 72});
    bar.targetIcon = target.icon;
    bar.targetAmountLabel = target.text;

    bar.scoreLabel = Kit::AlignLeft(Kit::Heading(root, {}, {-128, 24}, 34, 240));
    const Kit::BarParts score = Kit::Bar(root, {42, -18}, kScoreBarSize, Kit::Tone::Green);
    score.node.Get<Image>()->SetColor(kTrackShade);
    bar.m_customProgress = score.node.Add<GUICustomMarkProgress>(score.fill);

    bar.starSprite = Sprite::Load("ui/star");
    for (int star = 1; star <= kStarCount; ++star) {
        const float along = static_cast<float>(star) / kStarCount;
        const Vec2 at{(along - 0.5f) * (kScoreBarSize.x - 12), 3};
        Kit::Icon(score.node, "level/star_socket", at, kStarSize);
        bar.starImages.emplace_back(Kit::Icon(score.node, "ui/star", at, kStarSize))->SetEnabled(false);
    }
    return bar;
}

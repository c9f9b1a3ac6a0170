/*
 * Supplies small building blocks shared by the economy screens: tags, coin piles, animated
 * figures, map icons, an announcement layout, a price text and a label animation. The functions
 * keep no state; they add nodes under the given parent and return the piece that the caller will
 * fill or play.
 */
#include "economy/widgets/economy_kit.h"

#include "engine/particles/particle_system.h"
#include "engine/skeleton/skeleton.h"
#include "ui/widgets/gui_rewarded_item.h"

#include <fmt/format.h>

namespace EconomyKit {

namespace {

constexpr float kRiseHeight = 80;
constexpr float kGlowSize = 440;
constexpr Vec2 kMapIconSize{124, 132};

} // namespace

// Returns the text and not the pennant. Callers reach the pennant as the text's parent, so no node
// may be put between the two.
Text& Tag(Node& parent, Vec2 at) {
    Node& pennant = Kit::Picture(parent, "economy/tag", at).GetNode();
    return Kit::Outline(Kit::Heading(pennant, {}, {-6, 2}, 25, 146), Kit::Palette::kRibbonOutline);
}

void ShowBanner(Text& tag, const std::string& banner) {
    // An empty banner hides the whole pennant, not just its text.
    tag.SetText(banner).GetNode().Parent()->SetActive(!banner.empty());
}

GUIRewardedItem& CoinPile(Node& parent, Vec2 at, float size) {
    auto& item = Kit::Group(parent, "Coins", at, {size, size}).Add<GUIRewardedItem>();
    // All offsets scale with the size: at 260 the icon sits 20.8 up, and the number 85.8 down at a
    // font size of 70.2.
    item.image = Kit::Icon(item.GetNode(), "", {0, size * 0.08f}, size);
    item.text = Kit::Number(item.GetNode(), {}, {0, -size * 0.33f}, size * 0.27f, size);
    return item;
}

Skeleton& Figure(Node& parent, std::string_view skeleton, Vec2 at, float scale) {
    return Kit::Group(parent, "Figure", at).SetLocalScale(scale).Add<Skeleton>(skeleton);
}

Skeleton& GlowingFigure(Node& parent, std::string_view skeleton, Vec2 at, float scale) {
    // The glow shrinks with the figure: a scale of 0.5 gives 220.
    Kit::Glow(parent, at, kGlowSize * scale);
    return Figure(parent, skeleton, at, scale);
}

Skeleton& StagedFigure(Node& parent, std::string_view skeleton, Vec2 at) {
    return Figure(Kit::Picture(parent, "economy/frame_meadow", at).GetNode(), skeleton, {0, -4}, 0.94f);
}

ParticleSystem& CoinBurst(Node& parent, Vec2 at) {
    auto& burst = Kit::Group(parent, "Coin Burst", at).Add<ParticleSystem>("coin_burst");
    // Without this the burst would go off as soon as its node is enabled, instead of waiting for
    // Play.
    burst.SetPlayOnEnable(false);
    return burst;
}

MapIcon AddMapIcon(Node& column, std::string name) {
    // The slot holds the place in the column, while the face inside it carries the given name and
    // the button.
    Node& slot = Kit::Group(column, "Icon", {}, kMapIconSize);
    Node& face = Kit::Group(slot, std::move(name), {}, kMapIconSize);
    Node& window = Kit::Icon(face, "events/medallion", {0, 12}, 108).GetNode();
    Node& plate = Kit::Picture(face, "events/icon_plate", {0, -45}).GetNode();
    Text& label = Kit::Body(plate, {}, {0, 2}, {108, 36}, 21).SetLineSpacing(0.72f);
    label.SetColor(Color::White());
    return {slot, Kit::MakeButton(face), window, label};
}

Text& Announcement(const Kit::PopupFrame& frame, std::string_view skeleton, const Kit::Caption& sentence,
                   const Action& close) {
    StagedFigure(frame.body, skeleton, {0, 138}).Play("popup", true);
    // This button and the frame's close button run the same action, so both ways out behave alike.
    Kit::PillButton(frame.body, "continue", Kit::Term("shop_great"), {0, -256}).onClick.Connect(&frame.body, close);
    frame.close->onClick.Connect(&frame.body, close);
    return Kit::Body(frame.body, sentence, {0, -106}, {490, 130}, 34);
}

std::string DollarPrice(int dollars) {
    // The first $ is printed as it is and only the braces are replaced, so 5 gives "$5". Prices
    // are whole dollars.
    return fmt::format("<size=30><color=white>FOR </color></size><size=45>${}</size> <color=white>(USD)</color>",
                       dollars);
}

Tween RiseAndVanish(Node& label, const Rise& rise) {
    // The steps run one after another, so the whole takes the sum of the three durations. Growth
    // starts from the label's current scale, so a label already at 1 shows none.
    return Tween::Sequence(label)
        .Append(Tween::Scale(label, 1, rise.growSeconds))
        .Append(Tween::AnchoredMoveY(label, kRiseHeight, rise.riseSeconds))
        .Append(Tween::Scale(label, 0, rise.shrinkSeconds));
}

} // namespace EconomyKit

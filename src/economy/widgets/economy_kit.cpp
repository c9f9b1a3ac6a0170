#include "economy/widgets/economy_kit.h"

#include "engine/particles/particle_system.h"
#include "engine/skeleton/skeleton.h"
#include "ui/widgets/gui_rewarded_item.h"

#include <fmt/format.h>

namespace EconomyKit {

namespace {

constexpr float kRiseHeight = 80;
constexpr float kGlowSize = 440;

} // namespace

Text& Tag(Node& parent, Vec2 at) {
    Node& pennant = Kit::Picture(parent, "economy/tag", at).GetNode();
    return Kit::Outline(Kit::Heading(pennant, {}, {-6, 2}, 25, 146), Kit::Palette::kRibbonOutline);
}

void ShowBanner(Text& tag, const std::string& banner) {
    tag.SetText(banner).GetNode().Parent()->SetActive(!banner.empty());
}

GUIRewardedItem& CoinPile(Node& parent, Vec2 at, float size) {
    auto& item = Kit::Group(parent, "Coins", at, {size, size}).Add<GUIRewardedItem>();
    item.image = Kit::Icon(item.GetNode(), "", {0, size * 0.08f}, size);
    item.text = Kit::Number(item.GetNode(), {}, {0, -size * 0.33f}, size * 0.27f, size);
    return item;
}

Skeleton& Figure(Node& parent, std::string_view skeleton, Vec2 at, float scale) {
    return Kit::Group(parent, "Figure", at).SetLocalScale(scale).Add<Skeleton>(skeleton);
}

Skeleton& GlowingFigure(Node& parent, std::string_view skeleton, Vec2 at, float scale) {
    Kit::Glow(parent, at, kGlowSize * scale);
    return Figure(parent, skeleton, at, scale);
}

ParticleSystem& CoinBurst(Node& parent, Vec2 at) {
    auto& burst = Kit::Group(parent, "Coin Burst", at).Add<ParticleSystem>("coin_burst");
    burst.SetPlayOnEnable(false);
    return burst;
}

std::string DollarPrice(int dollars) {
    return fmt::format("<size=30><color=white>FOR </color></size><size=45>${}</size> <color=white>(USD)</color>",
                       dollars);
}

Tween RiseAndVanish(Node& label, const Rise& rise) {
    return Tween::Sequence(label)
        .Append(Tween::Scale(label, 1, rise.growSeconds))
        .Append(Tween::AnchoredMoveY(label, kRiseHeight, rise.riseSeconds))
        .Append(Tween::Scale(label, 0, rise.shrinkSeconds));
}

} // namespace EconomyKit

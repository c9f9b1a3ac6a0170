#include "map/hud/target_screen.h"

#include "engine/render/cover.h"
#include "ui/kit/kit.h"

namespace {

// The most that it stays for pages once the level or the map behind it is built.
constexpr float kLongestHoldSeconds = 2;

} // namespace

TargetScreen& TargetScreen::Build(Node& parent) {
    Node& root = parent.AddChild("Target Screen").Stretch();
    auto& screen = root.Add<TargetScreen>();
    Node& cover = root.AddChild("Container").Stretch().SetActive(false);
    screen.container = cover;

    cover.Add<Engine::Cover>(true, kLongestHoldSeconds);
    cover.Add<Image>("map_ui/cover");
    Kit::Glow(cover, {0, 80}, 900).SetAlpha(0.7f);
    Kit::Picture(cover, "ui/mascot", {0, 90});
    Kit::Heading(cover, Kit::Term("map_get_ready"), {0, -160}, 64, 640);
    return screen;
}

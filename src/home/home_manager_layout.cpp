/*
 * Builds the home scene's node tree in code and hands the parts that HomeManager drives to its
 * fields. The scenery goes on the canvas, behind the safe area; the logo, the loading group and
 * the play button go inside it. The scenery has to be built first, because the characters are hung
 * on it.
 */
#include "engine/particles/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/skeleton/skeleton.h"
#include "home/home_manager.h"
#include "ui/kit/kit.h"
#include "ui/widgets/ping_pong_button.h"
#include "ui/widgets/progress_bar.h"

namespace {

// The first level's meadow, seen from closer up. It lies behind the safe area and reaches past any screen's edges.
void AddScenery(Node& canvas) {
    // Being the first sibling puts it behind the safe area. Its scale of 0.6 also applies to the
    // characters added to it later.
    Node& scenery = Kit::Group(canvas, "Scenery", {0, -130}).SetLocalScale(0.6f).SetAsFirstSibling();
    scenery.AddChild("Forest").Add<Engine::SpriteRenderer>("scenery/background_noon");
    Kit::Glow(scenery, {0, 330}, 2000).SetAlpha(0.45f);
    scenery.AddChild("Meadow").Add<Engine::SpriteRenderer>("scenery/foreground_noon");
    scenery.AddChild("Bubbles").Add<ParticleSystem>("home_bubbles");
    // Index 1 is just in front of the scenery at 0, and still behind the safe area.
    Kit::Picture(canvas, "home/canopy", {}).GetNode().At(Anchor::kTop, 0, -110).SetSiblingIndex(1);
}

ProgressBar& AddLoadingBar(Node& group) {
    Kit::Wood(group, {}, {580, 132});
    const Kit::BarParts parts = Kit::Bar(group, {0, 2}, {504, 56}, Kit::Tone::Green);
    Kit::Heading(group, Kit::Term("home_loading"), {0, -104}, 40);
    auto& bar = parts.node.Add<ProgressBar>();
    bar.progressImage = parts.fill;
    bar.progressText = parts.text;
    return bar;
}

} // namespace

HomeManager& HomeManager::Build(Node& safeArea) {
    auto& home = Node::Create("Home Manager").Add<HomeManager>();
    Node& canvas = *safeArea.Parent();
    AddScenery(canvas);
    home.charactersAnimation =
        canvas.Find("Scenery")->AddChild("Characters").At(0, -170).Add<Skeleton>("home_characters");
    home.logoAnimation = safeArea.AddChild("Logo").At({0.5f, 0.79f}, 0, 0).Add<Skeleton>("home_logo");

    home.loadingGroup = Kit::Group(safeArea, "Loading");
    home.progressBar = AddLoadingBar(*home.loadingGroup);

    Node& stage = Kit::Group(safeArea, "Stage", {7, -30});
    // The same place as kPlayButtonAt, which the button takes when it is shown; move both together
    // to keep the garland on the button.
    home.lineAnimation = stage.AddChild("Line").At(-7, -359).Add<Skeleton>("home_garland");
    Button& play = Kit::PillButton(stage, "play", Kit::Term("home_play"), {}, Kit::Tone::Green, {400, 148});
    play.onClick.Connect(&home, &HomeManager::GoToMap);
    home.playButton = play.GetNode();
    home.playButton->Add<PingPongButton>();
    // Comes last because it uses the button, the loading group, the garland and the logo, which
    // must all be set by now.
    home.HideControls();
    return home;
}

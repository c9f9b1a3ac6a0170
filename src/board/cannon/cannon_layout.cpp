/*
 * Builds the cannon's node tree, connects its components and registers the templates its effects
 * are made from. Build makes two roots at the same spot: the cannon node under the scaled pivot,
 * and a sibling outside that scale. The helpers fill in references on the ammo and display
 * components, so those are set before CannonManager::Init uses them. RegisterCannonTemplates has
 * to run before the dot, flash, trails or icons are asked for by path.
 */
#include "board/cannon/cannon_manager.h"

#include "board/cannon/aim_dot.h"
#include "board/cannon/aim_line.h"
#include "board/cannon/ammo_cleaner.h"
#include "board/cannon/cannon_ammo.h"
#include "board/cannon/cannon_display.h"
#include "board/cannon/cannon_input.h"
#include "board/cannon/cannon_shooting.h"
#include "board/cannon/edge_color_ball_detector.h"
#include "board/combo/combo_effect.h"
#include "board/settings/board_constants.h"
#include "board/settings/color_configure_so.h"
#include "board/view/board_templates.h"
#include "board/view/booster_range_controller.h"
#include "board/view/prefab_manager.h"
#include "core/tag_manager.h"
#include "engine/particles/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "ui/kit/labels.h"
#include "ui/kit/palette.h"

namespace Zorvik::Cannon {
namespace {

using namespace LayerOrderContants;

constexpr const char* kAimDotPrefab = "Prefabs/Board/AimDot";

// In balls, from the loaded ball.
constexpr Vec2 kMuzzle{0, 1.45f};
constexpr Vec2 kCounter{0, -1.42f};
constexpr Vec2 kBasketRim{2.0f, -1.42f};
constexpr Vec2 kNextBall{2.0f, -1.08f};
constexpr Vec2 kThirdBall{3.0f, -1.62f};
// Wholly below the cannon's pivot, where no touch is an aim and no aim ray passes.
constexpr Vec2 kSwapAreaCenter{2.25f, -1.35f};
// In y this spans -2.5 to -0.2 and in x 1.05 to 3.45, so it covers the centres of the next and
// third balls yet stays under the pivot at 0.
constexpr Vec2 kSwapAreaSize{2.4f, 2.3f};

Node& AddPicture(Node& parent, const char* name, const char* sprite, int order, Vec2 position = {}) {
    Node& node = parent.AddChild(name).SetLocalPosition(position);
    node.Add<SpriteRenderer>(sprite, order);
    return node;
}

Text& BuildCounter(Node& cannon) {
    Node& plaque = AddPicture(cannon, "Counter", "board/cannon_plaque", BALL_AMOUNT_BACKGROUND, kCounter);
    Text& count = plaque.AddChild("Count").At(0, 0.02f).Sized(1.25f, 0).Add<Text>("", 66, Engine::Font::Heading());
    count.SetWrap(false).SetShrinkToFit(30).SetSortingOrder(BALL_AMOUNT_BACKGROUND + 1);
    return Kit::Outline(count, Kit::Palette::kOutline);
}

CannonAmmo& BuildAmmo(Node& cannon, Node& unscaled) {
    CannonAmmo& ammo = unscaled.AddChild("Ammo").Add<CannonAmmo>();
    ammo.ballAmountText = BuildCounter(cannon);

    // The basket is two pictures at one spot with separate sorting orders, which allows balls to
    // be drawn between its back and front.
    AddPicture(cannon, "Basket Back", "board/basket_back", UNDERLAYER_BOX, kBasketRim);
    AddPicture(cannon, "Basket Front", "board/basket_front", TOPLAYER_BOX, kBasketRim);
    ammo.extendBox = AddPicture(cannon, "Extension", "board/basket_extension", BALL_IN_EXTEND_BOX - 1, kThirdBall);
    ammo.reloadButtonTransform = AddPicture(cannon, "Swap Arrows", "board/swap_arrows", SWITCH_BALL_BUTTON, kNextBall);

    // CannonInput finds this area by its collider and calls Swap because of its tag; the basket
    // pictures are given no collider here.
    Node& swapArea = cannon.AddChild("swap").SetTag(TagManager::RELOAD_BALL).SetLocalPosition(kSwapAreaCenter);
    swapArea.Add<Engine::BoxCollider>(kSwapAreaSize);

    // The order sets each slot's index: 0 is the loaded ball at the pivot, 1 the next ball and 2
    // the third.
    for (const Vec2& position : {Vec2{}, kNextBall, kThirdBall})
        ammo.m_ammoPositions.emplace_back(cannon.AddChild("Slot").SetLocalPosition(position));
    ammo.queueBallSpawnPos = ammo.m_ammoPositions[1];

    // Slot 0 gets no sparkle, so switchFxArray is shifted by one: entry 0 is made for slot 1 and
    // entry 1 for slot 2.
    for (std::size_t slot = 1; slot < ammo.m_ammoPositions.size(); ++slot) {
        ParticleSystem& sparkle = unscaled.AddChild("Sparkle").Add<ParticleSystem>("cannon_switch", SWITCH_BALL_BUTTON);
        sparkle.SetPlayOnEnable(false);
        ammo.switchFxArray.emplace_back(sparkle);
    }
    return ammo;
}

// Children of the barrel turn with it, so the muzzle stays at its tip. The aim line and booster
// range sit under the unscaled node and don't turn.
void BuildDisplay(Node& cannon, Node& barrel, Node& unscaled) {
    CannonDisplay& display = cannon.Add<CannonDisplay>();
    display.m_CannonBack = AddPicture(barrel, "Back", "board/cannon_back", UNDERLAYER_CANNON);
    display.m_CannonFront = AddPicture(barrel, "Front", "board/cannon_front", TOPLAYER_CANNON);
    display.m_CannonTop = barrel.AddChild("Muzzle").SetLocalPosition(kMuzzle);
    display.m_AimLine = unscaled.AddChild("Aim Line").Add<AimLine>();
    display.m_AimLine->dotPrefab = kAimDotPrefab;
    display.m_BoosterRangeController = unscaled.AddChild("Booster Range").Add<BoosterRangeController>();
    display.m_ComboEffect = ComboEffect::Build(cannon);
}

void RegisterTrail(const char* path, const char* particles, Color color) {
    // The lambda keeps the pointer, not the text, so the particle name must outlive the
    // registration; string literals do.
    Engine::Templates::Register(
        path, [particles, color](Node& root) { root.Add<ParticleSystem>(particles).SetStartColor(color); });
}

void RegisterFlyingIcon(const char* path, const char* sprite) {
    Engine::Templates::Register(path, [sprite](Node& root) {
        constexpr int kAboveInterface = 6;
        Node& icon = AddPicture(root, "Icon", sprite, kAboveInterface).SetLocalScale(1.4f);
        icon.Get<SpriteRenderer>()->SetSortingLayer(Engine::SortingLayer::UI);
    });
}

} // namespace

CannonManager& CannonManager::Build(Node& pivot) {
    // CannonManager::Awake looks up components that are added further down, so it must not run
    // until the whole cannon is built.
    const Engine::BuildScope wiredBeforeAwake;
    Node& cannon = pivot.AddChild("Cannon");
    // Same parent and same local position put this origin on the pivot, but a later move of the
    // pivot won't carry it along.
    Node& unscaled = pivot.Parent()->AddChild("Cannon Balls").SetLocalPosition(pivot.LocalPosition());
    AddPicture(cannon, "Base", "board/cannon_base", UNDERLAYER_CANNON);

    CannonManager& manager = cannon.Add<CannonManager>();
    // Must exist before BuildDisplay, which hangs the cannon pictures and muzzle on it.
    manager.m_CannonContainer = cannon.AddChild("Barrel");
    manager.m_Ammo = BuildAmmo(cannon, unscaled);
    manager.m_AmmoCleaner = cannon.Add<AmmoCleaner>();
    BuildDisplay(cannon, *manager.m_CannonContainer, unscaled);

    AimDirectionHandler& tracer = cannon.Add<AimDirectionHandler>();
    cannon.Add<CannonShooting>().m_AimDirectionHandler = tracer;
    cannon.Add<CannonInput>().m_GroundTransform = cannon;
    manager.m_ColorScanner = cannon.Add<EdgeColorBallDetector>();
    manager.m_ColorScanner->aimDirectionHandler = tracer;
    return manager;
}

void RegisterCannonTemplates() {
    Engine::Templates::Register(kAimDotPrefab, AimDot::Build);
    RegisterEffectTemplate(PrefabManager::ShootingParticle, "cannon_muzzle", TOPLAYER_CANNON + 1);

    const ColorConfigureSO& colors = ColorConfigureSO::Shipped();
    RegisterTrail(PrefabManager::NormalBallTrailParticle, "ball_trail", colors.white);
    // The combo trails share one particle effect and differ only in start colour.
    RegisterTrail(PrefabManager::BlueBallTrailParticle, "ball_trail_combo", colors.blue);
    RegisterTrail(PrefabManager::GreenBallTrailParticle, "ball_trail_combo", colors.green);
    RegisterTrail(PrefabManager::OrangeBallTrailParticle, "ball_trail_combo", colors.orange);
    RegisterTrail(PrefabManager::PurpleBallTrailParticle, "ball_trail_combo", colors.violet);
    RegisterTrail(PrefabManager::RedBallTrailParticle, "ball_trail_combo", colors.red);

    RegisterFlyingIcon(PrefabManager::BoosterLongAim, "ui/booster_extend_aim");
    RegisterFlyingIcon(PrefabManager::BoosterSwap3Balls, "ui/booster_swap_3");
}

} // namespace Zorvik::Cannon

/*
 * Builds the node tree behind the combo glow and fills in the effect refs that ComboEffect plays
 * later. Everything hangs under one scaled node on the cannon's pivot, and nothing plays until the
 * combo asks for it.
 */
#include "board/combo/combo_effect.h"

#include "board/combo/combo_shadow.h"
#include "board/settings/board_constants.h"
#include "board/settings/color_configure_so.h"
#include "board/view/board_scaler.h"
#include "engine/particles/particle_system.h"

namespace {

ParticleSystem& AddEffect(Node& node, std::string_view particles, int sortingOrder) {
    auto& effect = node.Add<ParticleSystem>(particles, sortingOrder);
    // Activating a node must not start its effect by itself; ComboEffect calls Play when a tier is
    // reached.
    effect.SetPlayOnEnable(false);
    return effect;
}

} // namespace

ComboEffect& ComboEffect::Build(Node& cannon) {
    // Converts from balls to art units: a length of kBallArtWidth below this node measures one
    // ball on the pivot. The fountain offsets of 7.5 are in those art units.
    Node& node = cannon.AddChild("Combo Effect").SetLocalScale(1 / BoardScaler::kBallArtWidth);
    auto& combo = node.Add<ComboEffect>();

    // One above the shadow, so the glow is drawn over the dimmed scenery.
    constexpr int kGlowOrder = ComboShadow::kBackdropOrder + 1;
    combo.backgroundFiverEffect = AddEffect(node.AddChild("Fever"), "combo_fever", kGlowOrder);
    combo.backgroundSuperFiverEffect = AddEffect(node.AddChild("Super Fever"), "combo_super_fever", kGlowOrder);
    combo.backgroundSuperSuperFiverEffect1 =
        AddEffect(node.AddChild("Left Fountain").At(-7.5f, 1).SetLocalRotation(-14), "combo_fountain", kGlowOrder);
    combo.backgroundSuperSuperFiverEffect2 =
        AddEffect(node.AddChild("Right Fountain").At(7.5f, 1).SetLocalRotation(14), "combo_fountain", kGlowOrder);

    // Behind the cannon: the stars have the colour of the next ball, and must not tint the loaded one.
    const auto stars = [&](const char* name, Color color) -> ParticleSystem& {
        // All five share one particle setup and differ only in their start colour.
        auto& effect = AddEffect(node.AddChild(name), "combo_cannon_stars", LayerOrderContants::UNDERLAYER_CANNON - 1);
        effect.SetStartColor(color);
        return effect;
    };
    const ColorConfigureSO& colors = ColorConfigureSO::Shipped();
    combo.blueStarEffect = stars("Blue Stars", colors.blue);
    combo.greenStarEffect = stars("Green Stars", colors.green);
    combo.orangeStarEffect = stars("Orange Stars", colors.orange);
    combo.purpleStarEffect = stars("Purple Stars", colors.violet);
    combo.redStarEffect = stars("Red Stars", colors.red);
    return combo;
}

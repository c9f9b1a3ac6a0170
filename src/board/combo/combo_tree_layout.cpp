/*
 * Assembles the combo tree's nodes in code and returns the component. The foot node carries the
 * skeleton, and the bubble, booster point, charge effect and lock hang from it, so their offsets
 * count from the ground up. The component keeps references to these parts.
 */
#include "board/combo/combo_tree.h"

#include "engine/particles/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/skeleton/skeleton.h"
#include "engine/text/text.h"

namespace {
constexpr float kBubbleHeight = 2.9f;
constexpr float kTrunkHeight = 1.6f;
} // namespace

ComboTree& ComboTree::Build(Node& parent) {
    // The node lies mid-tree, since a tutorial's spotlight centres on it.
    Node& node = parent.AddChild("Combo Tree");
    auto& tree = node.Add<ComboTree>();
    // With the foot at -1.6 and the bubble 2.9 above it, the bubble ends up 1.3 above the node
    // itself.
    Node& foot = node.AddChild("Tree").At(0, -kTrunkHeight);
    tree.characterAnimation = foot.Add<Skeleton>("combo_tree", kRestingOrder);

    tree.normalBubbleSprite = Sprite::Load("characters/bubble_lit");
    tree.grayBubbleSprite = Sprite::Load("characters/bubble_gray");
    tree.topBubbleSpriteRenderer =
        foot.AddChild("Bubble").At(0, kBubbleHeight).Add<SpriteRenderer>(tree.grayBubbleSprite, kRestingOrder + 1);
    tree.boosterPointTransform = foot.AddChild("Booster Point").At(0, kBubbleHeight);
    tree.loadingEffectGameObject = foot.AddChild("Charge").At(0, kBubbleHeight);
    tree.loadingEffectGameObject->Add<ParticleSystem>("combo_bubble_charge", kRestingOrder + 2);

    Node& lock = foot.AddChild("Lock").At(0, kBubbleHeight - 0.35f);
    // Lock and bubble share one sorting order; the charge and the level text lie one above both.
    lock.Add<SpriteRenderer>("characters/tree_lock", kRestingOrder + 1);
    tree.lockContainer = lock;
    tree.lockLevelText = lock.AddChild("Level").At(0, -0.1f).Add<Text>("", 80.0f, Engine::Font::Heading());
    tree.lockLevelText->SetOutline(Color::Hex(0x8A4A08), 9).SetSortingOrder(kRestingOrder + 2);
    return tree;
}

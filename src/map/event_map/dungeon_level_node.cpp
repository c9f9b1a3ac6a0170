/*
 * Builds the template of an event map's level node, and switches its look and its tap area between
 * open and locked. Build creates the renderers and keeps references to them in the node; the other
 * methods change sprites, tints and scale through those references. A new node carries the locked
 * pedestal until SetSelectable says otherwise.
 */
#include "map/event_map/dungeon_level_node.h"

#include "core/const.h"
#include "core/persistence/data_manager.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "map/event_map/event_map_art.h"
#include "map/hud/popup_queue.h"
#include "map/nodes/map_avatar.h"
#include "ui/kit/kit.h"

namespace {

constexpr Color kLockedTint{0.6f, 0.6f, 0.6f, 1};
constexpr float kTapRadius = 0.42f;
// The pedestal lies a little off the node's point, where the map puts the pulsing ring.
constexpr Vec2 kPedestal{0.05f, -0.15f};
// In art pixels.
constexpr float kIconSize = 84;

} // namespace

void DungeonLevelNode::Build(Node& root) {
    auto& node = root.Add<DungeonLevelNode>();
    MakeTappable(root, kTapRadius);
    // The tap area shifts with the pedestal drawn below, so that a tap on the picture hits.
    node.VCollider()->SetOffset(kPedestal);
    node.enableButtonSprite = Sprite::Load("dungeon/node_open");
    node.disableButtonSprite = Sprite::Load("dungeon/node_locked");

    Node& art = root.AddChild("Pedestal").SetLocalPosition(kPedestal).SetLocalScale(EventMapArt::kScale);
    node.nodeSpriteRenderer = art.Add<SpriteRenderer>(node.disableButtonSprite, MapOrder::kNode);
    node.targetSpriteRenderer = art.AddChild("Target").At(0, 0.26f).Add<SpriteRenderer>(Sprite{}, MapOrder::kNodeIcon);
    Node& giftBox = art.AddChild("Gift Box").At(0.84f, -0.46f).SetLocalScale(1.25f).SetActive(false);
    node.giftboxSpriteRenderer = giftBox.Add<SpriteRenderer>(Sprite{}, MapOrder::kGiftBox);

    Text& number = art.AddChild("Number").At(0, -0.46f).Add<Text>("", 40, Engine::Font::Heading());
    Kit::Outline(number, Kit::Palette::kOutline).SetSortingOrder(MapOrder::kNumber);
    node.indexText = number;
}

void DungeonLevelNode::SetSelectable(bool selectable) {
    VCollider()->SetEnabled(selectable);
    const Color tint = selectable ? Color::White() : kLockedTint;
    // The pedestal has a picture for each state, while the target and the gift box are merely
    // dimmed.
    targetSpriteRenderer->SetColor(tint);
    giftboxSpriteRenderer->SetColor(tint);
    nodeSpriteRenderer->SetSprite(selectable ? enableButtonSprite : disableButtonSprite);
}

void DungeonLevelNode::OnSelect() {
    // The popup is queued by name and is given no level here, so the choice is stored first.
    DataManager::SetSelectedLevel(LevelId());
    Popups().AddPopup(Const::POPUP_LEVEL_SELECT);
}

void DungeonLevelNode::ConfigureIcon(Sprite icon) {
    targetSpriteRenderer->SetSprite(icon);
    // The longer side decides: an icon of 168 by 120 gets the scale 84 / 168 = 0.5. An empty
    // sprite leaves the scale alone.
    if (icon)
        targetSpriteRenderer->GetNode().SetLocalScale(kIconSize / std::max(icon.Size().x, icon.Size().y));
}

void DungeonLevelNode::ConfigureGiftBox(bool canShow, Sprite sprite) {
    giftboxSpriteRenderer->GetNode().SetActive(canShow);
    // Set even when the box is hidden, so that no earlier sprite stays behind.
    giftboxSpriteRenderer->SetSprite(sprite);
}

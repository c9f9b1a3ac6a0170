/*
 * Builds the main map's level node and dresses it for whichever level it holds. Build creates the
 * children once and keeps references to them; the Configure methods then only swap sprites, toggle
 * children and move the number, so a pooled node changes level without being rebuilt. Selection
 * works through the collider, which is switched off on a locked node. A gift box is borrowed:
 * AddGiftBox attaches it and RemoveGiftBox hands it back.
 */
#include "map/nodes/level_select_button.h"

#include "core/persistence/data_manager.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "map/hud/map_gui_manager.h"
#include "map/nodes/gift_box_button.h"
#include "map/nodes/map_avatar.h"
#include "ui/kit/kit.h"

namespace {

// Build must create exactly this many stars, as ConfigureStars reaches them by child index.
constexpr int kStarCount = 3;
constexpr Color kLockedTint{0.45f, 0.45f, 0.45f, 1};
constexpr float kNumberDropOnLand = 0.5f;
constexpr float kNumberDropOnWater = 0.8f;
constexpr Vec2 kGiftBoxPlace{0.6f, -0.5f};
constexpr float kGiftBoxScale = 0.3f;
// As drawn, with a little to spare.
constexpr Rect kStumpFootprint{{-0.76f, -0.78f}, {0.8f, 0.56f}};
constexpr Rect kLilyPadFootprint{{-0.81f, -1.05f}, {0.81f, 0.56f}};
constexpr float kGiftBoxReach = 1.14f;

} // namespace

Rect LevelSelectButton::Footprint(bool onWater, bool withGiftBox) {
    Rect footprint = onWater ? kLilyPadFootprint : kStumpFootprint;
    // The box widens only the right edge, from 0.8 on land or 0.81 on water to 1.14.
    if (withGiftBox)
        footprint.max.x = kGiftBoxReach;
    return footprint;
}

void LevelSelectButton::Build(Node& root) {
    auto& button = root.Add<LevelSelectButton>();
    MakeTappable(root, 0.56f);
    button.VCollider()->SetOffset({0, -0.06f});

    button.normalNode = root.AddChild("Stump");
    button.normalNodeSpriteRenderer = button.normalNode->Add<SpriteRenderer>("map/node_stump", MapOrder::kNode);
    button.waterNode = root.AddChild("Lily Pad");
    button.waterNode->Add<SpriteRenderer>("map/node_lily", MapOrder::kNode);
    button.targetSpriteRenderer =
        root.AddChild("Target").At(0, 0.13f).Add<SpriteRenderer>(Sprite{}, MapOrder::kNodeIcon);

    button.normalStarSprite = Sprite::Load("map/node_star");
    button.grayStarSprite = Sprite::Load("map/node_star_empty");
    button.starsContainer = root.AddChild("Stars");
    for (const float side : {-1.0f, 0.0f, 1.0f}) {
        // The middle star lands at (0, 0.66), the outer two at (-0.37, 0.54) and (0.37, 0.54),
        // tilted opposite ways to form an arc.
        Node& star = button.starsContainer->AddChild("Star").At(0.37f * side, 0.66f - 0.12f * std::abs(side));
        star.SetLocalRotation(-18 * side).Add<SpriteRenderer>(button.grayStarSprite, MapOrder::kStars);
    }

    Text& number = root.AddChild("Number").Add<Text>("", 38, Engine::Font::Heading());
    Kit::Outline(number, Kit::Palette::kOutline).SetSortingOrder(MapOrder::kNumber);
    button.indexText = number;
}

void LevelSelectButton::EnableSelection() {
    SetSelectable(true);
}

void LevelSelectButton::DisableSelection() {
    SetSelectable(false);
}

void LevelSelectButton::SetSelectable(bool selectable) {
    const Color tint = selectable ? Color::White() : kLockedTint;
    targetSpriteRenderer->SetColor(tint);
    normalNodeSpriteRenderer->SetColor(tint);
    VCollider()->SetEnabled(selectable);
}

void LevelSelectButton::OnSelect() {
    DataManager::SetSelectedLevel(LevelId());
    DataManager::SetSelectedLevelMode(LevelMode::NORMAL);
    MapGUIManager::instance()->OpenSelectLevelPopup(LevelId());
}

void LevelSelectButton::ConfigureIcon(Sprite icon) {
    constexpr float kIconPixels = 82;
    targetSpriteRenderer->SetSprite(icon);
    // The longer side decides: a 164 by 82 icon gets 82 / 164 = 0.5. An empty icon is skipped and
    // leaves the scale alone.
    if (icon)
        targetSpriteRenderer->GetNode().SetLocalScale(kIconPixels / std::max(icon.Size().x, icon.Size().y));
}

void LevelSelectButton::ConfigureNodeOnWater(bool onWater) {
    waterNode->SetActive(onWater);
    normalNode->SetActive(!onWater);
    indexText->GetNode().SetLocalPosition({0, onWater ? -kNumberDropOnWater : -kNumberDropOnLand});
}

// With 2 stars, children 0 and 1 are filled and child 2 is grey; 0 shows three grey ones, and -1
// fails the test for being shown.
void LevelSelectButton::ConfigureStars(int starCount) {
    for (int i = 0; i < kStarCount; ++i)
        starsContainer->Child(i)
            .SetActive(starCount >= 0)
            .Get<SpriteRenderer>()
            ->SetSprite(i < starCount ? normalStarSprite : grayStarSprite);
}

// The node must hold its level already, since the box is given LevelId(). Placing comes after
// parenting because place and scale are relative to the node.
void LevelSelectButton::AddGiftBox(GiftBoxButton& giftBox) {
    m_giftBox = giftBox;
    giftBox.GetNode().SetParent(GetNode()).SetLocalPosition(kGiftBoxPlace).SetLocalScale(kGiftBoxScale);
    giftBox.Configure(LevelId());
    giftBox.AnimateIdle();
}

void LevelSelectButton::RemoveGiftBox() {
    if (m_giftBox)
        m_giftBox->BackToQueue();
    m_giftBox = nullptr;
}

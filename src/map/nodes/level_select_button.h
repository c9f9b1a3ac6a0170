// A node of the main map: a tree stump, or a lily pad on water, with the level's target, number and stars.
#pragma once

#include "map/nodes/base_level_node.h"

#include "engine/render/sprite.h"

class GiftBoxButton;

class LevelSelectButton : public BaseLevelNode {
public:
    static constexpr char kTemplatePath[] = "Prefabs/Map/LevelSelectButton";
    static constexpr int kNoStars = -1;
    // What a node covers about its place, in world units: its art, its stars above, its number below, and a gift box
    // at its right.
    static Rect Footprint(bool onWater, bool withGiftBox);

    static void Build(Node& root);

    void EnableSelection() override;
    void DisableSelection() override;
    void OnSelect() override;

    void ConfigureIcon(Sprite icon);
    void ConfigureNodeOnWater(bool onWater);
    // kNoStars hides all three.
    void ConfigureStars(int starCount);

    void AddGiftBox(GiftBoxButton& giftBox);
    void RemoveGiftBox();
    Ref<GiftBoxButton> GiftBox() const { return m_giftBox; }
    bool HasGiftBox() const { return static_cast<bool>(m_giftBox); }

    Ref<SpriteRenderer> targetSpriteRenderer;
    Ref<SpriteRenderer> normalNodeSpriteRenderer;
    Ref<Node> waterNode, normalNode;
    Ref<Node> starsContainer;
    Sprite normalStarSprite, grayStarSprite;

private:
    void SetSelectable(bool selectable);

    Ref<GiftBoxButton> m_giftBox;
};

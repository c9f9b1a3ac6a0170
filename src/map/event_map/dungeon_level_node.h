// A level on an event's map: a pedestal with the level's target on it, and perhaps a gift box beside it.
#pragma once

#include "engine/render/sprite.h"
#include "map/nodes/base_level_node.h"

class DungeonLevelNode : public BaseLevelNode {
public:
    static constexpr char kTemplatePath[] = "Prefabs/Map/DungeonLevelNode";

    static void Build(Node& root);

    void EnableSelection() override { SetSelectable(true); }
    void DisableSelection() override { SetSelectable(false); }
    void OnSelect() override;

    void ConfigureIcon(Sprite icon);
    void ConfigureGiftBox(bool canShow, Sprite sprite);

    Ref<SpriteRenderer> giftboxSpriteRenderer, nodeSpriteRenderer, targetSpriteRenderer;
    Sprite disableButtonSprite, enableButtonSprite;

private:
    void SetSelectable(bool selectable);
};

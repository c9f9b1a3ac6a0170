// The "+2" or "-2" that flies to the cannon when moves are given or taken. It returns itself to the pool.
#pragma once

#include "core/base_behaviour.h"
#include "engine/text/text.h"

class ChangeAmmoText : public BaseBehaviour {
public:
    static constexpr int kSortingOrder = 300;

    static void Build(Node& root);
    // Shows one that flies from `position` to just above `reloadButton`, red for a loss and otherwise white.
    static void Spawn(int amount, Vec2 position, Vec2 reloadButton, int sortingOrder, Action onComplete);

    // `onComplete` runs when the text arrives, before it fades.
    void Show(int amount, const Engine::TextMaterial& colorMaterial, Vec2 targetPos, int sortingOrder,
              Action onComplete);

    Ref<Text> textMesh;

private:
    Routine DoShow(Vec2 targetPos, Action onComplete);
};

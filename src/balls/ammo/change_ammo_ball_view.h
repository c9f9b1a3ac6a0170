// A coloured ball that gives or takes moves when it pops, and does nothing when it drops.
#pragma once

#include "balls/ammo/change_ammo_ball_animation.h"
#include "balls/character_ball_view.h"

class ChangeAmmoBallView : public CharacterBallView<ChangeAmmoBallAnimation> {
public:
    void ConfigureTexture() override;
    void ConfigureBallSortingOrder(int order, bool isUILayer) override;
    void Pop(int score, DamageType damageType, Action onFinishPopping) override;

    static void SpawnAmmoChangeText(int amount, Vec2 position, int sortingOrder, Action onComplete);

    Ref<Text> amountText;
};

/*
 * Shows the lettering for a tree step by choosing a skin and playing one clip, then hides it
 * again.
 */
#include "board/combo/combo_text.h"

#include "board/combo/combo_shadow.h"
#include "board/settings/board_constants.h"
#include "engine/skeleton/skeleton.h"

ComboText& ComboText::Build(Node& parent) {
    Node& node = parent.AddChild("Combo Text");
    auto& text = node.Add<ComboText>();
    text.animation = node.Add<Skeleton>("combo_text", LayerOrderContants::COMBO_TEXT);
    text.animation->SetMixSeconds(0);
    text.animation->SetVisible(false);
    return text;
}

void ComboText::Show(int comboLevel) {
    if (comboLevel <= 1)
        return;
    // The skin number is one less than the step: step 2 falls to the default and reads x1, and
    // step 6 reads x5.
    animation->SetSkin(SkinOf(comboLevel));
    // The final step darkens the board, and its lettering shares the spotlight with the tree.
    const bool isFinal = comboLevel == Constants::FINAL_TREE_COMBO_COUNT;
    animation->SetSortingOrder(isFinal ? ComboShadow::kSpotlightOrder + 1 : LayerOrderContants::COMBO_TEXT);
    // A routine left from the previous step would wake up and hide the new lettering halfway
    // through its clip.
    m_showRoutine.Stop();
    m_showRoutine = StartRoutine(DoShow());
}

const std::string& ComboText::SkinOf(int comboLevel) const {
    switch (comboLevel) {
    case 3:
        return comboX2;
    case 4:
        return comboX3;
    case 5:
        return comboX4;
    case 6:
        return comboX5;
    default:
        return comboX1;
    }
}

Routine ComboText::DoShow() {
    animation->SetVisible(true);
    // Play returns the clip's length, which sets how long the lettering stays visible.
    co_await Seconds{animation->Play(comboAnimation)};
    animation->SetVisible(false);
}

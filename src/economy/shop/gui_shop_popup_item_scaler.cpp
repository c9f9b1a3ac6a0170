/*
 * Folds a card by scaling its node vertically while its layout height, opacity and clickability
 * follow the same factor, so the cards below close up smoothly.
 */
#include "economy/shop/gui_shop_popup_item_scaler.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/layout_element.h"

namespace {

constexpr float kScaleSeconds = 0.5f;
constexpr float kStep = 0.05f;
constexpr float kStepSeconds = 0.05f;

} // namespace

void GUIShopPopup_ItemScaler::ConfigureHeight(HeightConfigure configure) {
    Stop();
    // Hiding keeps the last height, so a later unfolding returns to it.
    if (configure != HeightConfigure::HIDED)
        m_correctHeight = configure == HeightConfigure::WITH_HEADER ? m_itemHeightWithHeader : m_itemHeight;
    // The face keeps its full height: the scale alone squeezes it.
    Node& face = GetNode().Child(0);
    face.Sized(face.Size().x, m_correctHeight);
    SetFactor(configure == HeightConfigure::HIDED ? 0 : 1);
}

void GUIShopPopup_ItemScaler::ScaleYTo(float factor) {
    Stop();
    Tween::Value(this, GetNode().LocalScale().y, factor, kScaleSeconds, [this](float now) { SetFactor(now); });
}

Routine GUIShopPopup_ItemScaler::DoScaleYTo(float factor) {
    // A full fold takes about 20 steps, or one second. Stopping within one step and then setting
    // the exact factor avoids overshooting and rounding leftovers.
    while (std::abs(factor - GetNode().LocalScale().y) > kStep) {
        const float now = GetNode().LocalScale().y;
        SetFactor(now + std::copysign(kStep, factor - now));
        co_await Seconds{kStepSeconds};
    }
    SetFactor(factor);
}

void GUIShopPopup_ItemScaler::Stop() {
    StopAllRoutines();
    Tween::KillAll(this);
}

void GUIShopPopup_ItemScaler::SetFactor(float factor) {
    // At factor 0.5 a card of 204 takes 102 units of the list.
    GetNode().SetLocalScale({1, factor}).Get<Engine::LayoutElement>()->SetPreferredHeight(m_correctHeight * factor);
    if (const Ref<CanvasGroup> group = GetNode().Get<CanvasGroup>()) {
        group->SetAlpha(factor);
        group->SetBlocksRaycasts(factor > 0);
    }
}

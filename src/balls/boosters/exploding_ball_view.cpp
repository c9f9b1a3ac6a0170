/*
 * Gives booster balls a two-stage life driven by m_shield. A boxed ball starts with a blank
 * sprite, its idle particle off and a gift box attached; a hit breaks the box, and the end of that
 * clip calls Unwrap, which clears the shield. With no shield left, Pop goes to the subclass's
 * Explode. Hiding the sprite also switches the particle off and drops the box.
 */
#include "balls/boosters/exploding_ball_view.h"

#include "balls/ball_sounds.h"
#include "balls/boosters/gift_ball_animation.h"
#include "board/view/board_spawner.h"
#include "engine/particles/particle_system.h"
#include "engine/render/sprite_renderer.h"

namespace {

constexpr int kNewBoxOrder = 2;

} // namespace

void ExplodingBallView::ConfigureTexture() {
    BoosterBallView::ConfigureTexture();
    const bool isBoxed = m_shield == ShieldType::GiftBox;
    idleParticle->GetNode().SetLocalScale(Size()).SetActive(!isBoxed);
    if (isBoxed) {
        ballSprite->SetSprite(Sprite{});
        AddGiftBallAnimation();
    }
}

void ExplodingBallView::ConfigureBallSortingOrder(int order, bool isUILayer) {
    BaseBallView::ConfigureBallSortingOrder(order, isUILayer);
    // The layer is read from the sprite after the base call, so the particle follows whatever that
    // call left there. With order 10 and an idleParticleOrder of 2 it draws at 12.
    idleParticle->SetSorting(ballSprite->GetSortingLayer(), order + m_look.idleParticleOrder);
    if (giftBallAnimation)
        giftBallAnimation->ConfigureSortingOrder(order + m_look.giftBoxOrder);
}

void ExplodingBallView::Pop(int score, DamageType damageType, Action onFinishPopping) {
    // The shield stays GiftBox until the break clip ends, so a hit during the clip cannot reach
    // Explode.
    if (m_shield == ShieldType::None) {
        Explode(score, damageType, std::move(onFinishPopping));
    } else if (m_shield == ShieldType::GiftBox) {
        BallSounds::Play(BallSounds::kUnwrap);
        // The ball shows as the box falls open, but is live only once the box has gone.
        ShowTexture();
        giftBallAnimation->AnimateBreak([this] { Unwrap(); });
    }
}

float ExplodingBallView::GetPoppingBallParticleDuration() {
    return BoardSpawner::EffectDuration(m_look.explosion);
}

void ExplodingBallView::HideSprite() {
    BaseBallView::HideSprite();
    idleParticle->GetNode().SetActive(false);
    RemoveGiftBallAnimation();
}

void ExplodingBallView::AddGiftBallAnimation() {
    Node& box = BoardSpawner::Instance().Spawn(PrefabManager::GiftBallAnimation, GetNode().Position(), 0, GetNode());
    giftBallAnimation = box.SetLocalScale(Size()).Get<GiftBallAnimation>();
    giftBallAnimation->Configure("default");
    giftBallAnimation->ConfigureSortingOrder(ballSprite->SortingOrder() + kNewBoxOrder);
}

void ExplodingBallView::RemoveGiftBallAnimation() {
    // The field is emptied as the box is taken out, so when both Unwrap and HideSprite come here
    // the box is despawned once.
    if (const Ref<GiftBallAnimation> box = std::exchange(giftBallAnimation, {}))
        BoardSpawner::Instance().Despawn(box->GetNode());
}

void ExplodingBallView::Unwrap() {
    RemoveGiftBallAnimation();
    m_shield = ShieldType::None;
    idleParticle->GetNode().SetActive(true);
}

/*
 * Draws a coloured ball with its shield and decides what a pop does to each. ConfigureTexture
 * reads m_shield and either starts the ice shine or hangs a character on the ball; Pop breaks that
 * shield and then stops or goes on to the base pop. The shield character and the shine are nodes
 * spawned through BoardSpawner, and whatever gives one up also empties its field, so that a later
 * clean-up does not despawn it twice. Despawn releases what is left before the base class takes
 * the ball.
 */
#include "balls/color_ball_view.h"

#include "balls/ball_sounds.h"
#include "balls/shield_animations.h"
#include "board/view/board_scaler.h"
#include "board/view/board_spawner.h"
#include "core/audio/sound_manager.h"
#include "core/utils.h"
#include "engine/core/random.h"
#include "engine/particles/particle_system.h"
#include "engine/render/sprite_renderer.h"

using Zorvik::Utils::IsCreeperShield;
using Zorvik::Utils::IsLockShield;

namespace {

constexpr Vec2 kRockPosition{0, -0.13f};
constexpr float kRockBreakSeconds = 1;
constexpr float kCreeperSlant = 60;
constexpr float kShortestShinePause = 3;
constexpr float kLongestShinePause = 20;

// Creepers and locks share their slants: the left ones give -60, the right ones 60 and any other
// shield 0.
float SlantOf(ShieldType shield) {
    if (shield == ShieldType::CreeperLeft || shield == ShieldType::LockLeft)
        return -kCreeperSlant;
    if (shield == ShieldType::CreeperRight || shield == ShieldType::LockRight)
        return kCreeperSlant;
    return 0;
}

} // namespace

void ColorBallView::ConfigureTexture() {
    BaseBallView::ConfigureTexture();
    if (m_shield == ShieldType::Ice) {
        // Ice hides the ball's own sprite, so the colour stays unseen until BreakIce calls
        // ShowTexture.
        ballSprite->SetSprite(Sprite{});
        m_shining = StartRoutine(DoShine());
        return;
    }

    ShowTexture();
    if (m_shield == ShieldType::Rock) {
        AttachShieldCharacter(PrefabManager::RockAnimation, "default");
        // The character has to be attached first, since that is what fills m_shieldAnimation.
        m_shieldAnimation->GetNode().SetLocalPosition(kRockPosition);
    } else if (IsCreeperShield(m_shield) || IsLockShield(m_shield)) {
        AttachShieldCharacter(PrefabManager::CreeperAnimation, IsLockShield(m_shield) ? "dayleo2" : "dayleo1");
        m_shieldAnimation->GetNode().SetLocalRotation(SlantOf(m_shield));
    }
}

void ColorBallView::ConfigureColorAfterShieldBreaking(int color) {
    // The shield is carried over from the present record, so that only the type and colour are
    // replaced.
    ReplaceStats(BallType::ColorBall, color, Stats().Shield());
}

void ColorBallView::ConfigureBallSortingOrder(int order, bool isUILayer) {
    BaseBallView::ConfigureBallSortingOrder(order, isUILayer);
    // The shield's order is derived from the ball sprite's, so it is worked out again after the
    // base class has changed that.
    SortShield();
}

void ColorBallView::AttachShieldCharacter(const char* prefabPath, const char* skin) {
    Node& node = BoardSpawner::Instance().Spawn(prefabPath, GetNode().Position(), 0, GetNode());
    node.SetLocalScale(BoardScaler::Instance().GetColumnWidth());
    m_shieldAnimation = node.Get<BaseCharacterAnimation>();
    m_shieldAnimation->Configure(skin);
    m_shieldAnimation->AnimateIdle();
    SortShield();
}

// Vines and chains reach over to their neighbours, so they lie above those balls' shields as well.
void ColorBallView::SortShield() {
    // With the ball at order 10, a rock goes to 11 and a creeper or lock to 12. A ball may be
    // sorted while it has no character, hence the check.
    if (m_shieldAnimation)
        m_shieldAnimation->ConfigureSortingOrder(ballSprite->SortingOrder() + (m_shield == ShieldType::Rock ? 1 : 2));
}

void ColorBallView::RemoveShieldCharacter() {
    // The field is emptied before the despawn, so a second call finds nothing and does nothing.
    if (const Ref<BaseCharacterAnimation> character = std::exchange(m_shieldAnimation, {}))
        BoardSpawner::Instance().Despawn(character->GetNode());
}

Routine ColorBallView::DoShine() {
    Node& node = BoardSpawner::Instance().Spawn(PrefabManager::IceShinning, GetNode().Position(), 0, GetNode());
    m_iceShinningParticle = node.SetLocalScale(BoardScaler::Instance().GetBallArtScale()).Get<ParticleSystem>();
    // Without this the shine could play as soon as it is enabled, ahead of the first pause.
    m_iceShinningParticle->SetPlayOnEnable(false);
    m_iceShinningParticle->SetSortingOrder(shieldSprite->SortingOrder() + 1);
    // The loop has no end of its own and runs until RemoveShine stops it. Each round draws a new
    // pause of 3 to 20 seconds, so that iced balls do not glint together.
    while (true) {
        co_await Seconds{Engine::Random::Range(kShortestShinePause, kLongestShinePause)};
        m_iceShinningParticle->Play();
    }
}

void ColorBallView::RemoveShine() {
    // The routine stops before the particle is given up; otherwise it would wake from its pause
    // and play through an empty reference.
    m_shining.Stop();
    if (const Ref<ParticleSystem> shine = std::exchange(m_iceShinningParticle, {}))
        BoardSpawner::Instance().Despawn(shine->GetNode());
}

void ColorBallView::Pop(int score, DamageType damageType, Action onFinishPopping) {
    // A rock or a creeper takes the whole pop: the ball stays on the board without its shield, and
    // the score and callback go no further.
    if (m_shield == ShieldType::Rock) {
        BreakRock();
        return BecomeUnshielded();
    }
    if (IsCreeperShield(m_shield)) {
        BreakCreeper();
        return BecomeUnshielded();
    }

    if (m_shield == ShieldType::Ice) {
        BreakIce();
        // A normal or rainbow pop spends itself on the ice and leaves the ball. Other damage
        // breaks the ice and pops the ball in the same call.
        if (Damage().damageType == DamageType::NORMAL_POP || Damage().damageType == DamageType::RAINBOW_POP)
            return;
    } else if (IsLockShield(m_shield)) {
        // A lock, unlike a creeper, does not save its ball: the chain breaks and the base pop
        // follows.
        BreakCreeper();
    }
    BaseBallView::Pop(score, damageType, std::move(onFinishPopping));
}

void ColorBallView::BreakIce() {
    m_shield = ShieldType::None;
    shieldSprite->SetSprite(Sprite{});
    ShowTexture();
    RemoveShine();
    BoardSpawner::Instance().PlayEffect(PrefabManager::IceBreakParticle, GetNode().Position());
    SoundManager::Instance().PlayIceBreak();
}

// The character leaves the ball first, so that its clip plays out even when the ball is gone sooner.
void ColorBallView::BreakCreeper() {
    const Ref<CreeperAnimation> creeper = std::exchange(m_shieldAnimation, {}).As<CreeperAnimation>();
    creeper->GetNode().SetParent(GetNode().Parent());
    // The ball's field is empty by now, so the closure keeps the reference needed to despawn the
    // creature when its clip ends.
    creeper->AnimateBreak([creeper] { BoardSpawner::Instance().Despawn(creeper->GetNode()); });
    BallSounds::Play(BallSounds::kVineSnap);
}

void ColorBallView::BreakRock() {
    BoardSpawner& spawner = BoardSpawner::Instance();
    Node& rubble = spawner.Spawn(PrefabManager::RockBreakParticle, GetNode().Position(), 0, GetNode());
    spawner.DespawnAfterDelay(rubble, kRockBreakSeconds);
    BallSounds::Play(BallSounds::kRockBreak);
    // The rock has no clip to play out here, so it goes at once and the rubble takes its place.
    RemoveShieldCharacter();
}

void ColorBallView::BecomeUnshielded() {
    // The record and m_shield are cleared together. Pop reads m_shield, so the next pop goes
    // straight to the base class.
    ReplaceStats(Type(), Subtype(), ShieldType::None);
    m_shield = ShieldType::None;
}

void ColorBallView::Despawn() {
    RemoveShine();
    RemoveShieldCharacter();
    BaseBallView::Despawn();
}

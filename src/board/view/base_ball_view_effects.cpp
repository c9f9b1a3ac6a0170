// A ball that is shaken or leaves play: sway, pop, drop and the return to the pool.
#include "board/view/base_ball_view.h"

#include "board/flow/game_manager.h"
#include "board/grid/board_logic.h"
#include "board/view/board_scaler.h"
#include "board/view/board_spawner.h"
#include "core/audio/sound_manager.h"
#include "engine/core/random.h"
#include "engine/particles/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "level_ui/feedback/floating_score.h"
#include "level_ui/feedback/floating_score_color_configures.h"

#include <span>

namespace Random = Engine::Random;

namespace {

constexpr float kPopSwell = 1.2f;
constexpr float kPopSwellSeconds = 0.05f;
constexpr float kPopShrinkSeconds = 0.1f;
constexpr float kPopFadeSeconds = 0.05f;
constexpr int kFloatingScoreOrder = 240;

constexpr float kPricklyPullSeconds = 1;
constexpr float kPricklyFadeSeconds = 1.2f;
constexpr float kPricklyEndScale = 0.2f;
constexpr float kPricklyPopDuration = 2;

constexpr float kFallDrift = 0.5f;
constexpr float kFallSpreadSeconds = 0.3f;
constexpr float kShortestFallSeconds = 0.5f;

constexpr float kSwaySeconds = 2;
// Shares of the push, swinging to either side of rest and shrinking. The closing 0 brings the ball
// back to rest, so it must stay last.
constexpr float kSwings[] = {0.08f, -0.06f, 0.04f, -0.02f, 0.01f, 0};

float LengthOf(std::span<const Vec2> line) {
    float length = 0;
    for (std::size_t i = 1; i < line.size(); ++i)
        length += Engine::Distance(line[i - 1], line[i]);
    return length;
}

// Expects at least one point, and gives the last one for a distance past the end. In one
// dimension, along 0, 3, 1 a distance of 4 uses up the first leg of 3 and goes 1 into the second
// leg of 2, which gives 2.
Vec2 PointAlong(std::span<const Vec2> line, float distance) {
    for (std::size_t i = 1; i < line.size(); ++i) {
        const float leg = Engine::Distance(line[i - 1], line[i]);
        // Strictly less, so a leg of length 0 is passed over and never divides by zero.
        if (distance < leg)
            return Engine::Lerp(line[i - 1], line[i], distance / leg);
        distance -= leg;
    }
    return line.back();
}

} // namespace

void BaseBallView::Sway(Vec2 fromLocalPoint, Vec2 toLocalPoint, float force) {
    const Vec2 away = toLocalPoint - fromLocalPoint;
    if (Engine::Length(away) == 0)
        return;
    // A unit vector times force over distance: with force 1 and points 2 apart the push is 0.5
    // long, and the first swing reaches 0.04.
    const Vec2 push = Engine::Normalized(away) * (force / Engine::Length(away));

    // It starts where an earlier sway has got to, but always swings about the rest position.
    std::vector<Vec2> offsets{m_swayOffset};
    for (const float swing : kSwings)
        offsets.push_back(push * swing);
    m_sway.Kill();
    // The tween runs over the distance travelled along all the swings, so the easing slows the
    // path as a whole and not every swing by itself.
    m_sway = Tween::Value(this, 0, LengthOf(offsets), kSwaySeconds, [this, offsets](float distance) {
                 SetSwayOffset(PointAlong(offsets, distance));
             }).SetEase(Ease::OutCubic);
}

void BaseBallView::SetSwayOffset(Vec2 offset) {
    // Kept so that the next sway can start from here. The children are placed from their stored
    // rest, not moved from where they are, so repeated calls do not add up.
    m_swayOffset = offset;
    // A creature or shield that has left its ball goes its own way.
    for (const auto& [child, rest] : m_canSwayChilds)
        if (child && child->Parent().Get() == &GetNode())
            child->SetLocalPosition(rest + offset);
}

void BaseBallView::SwayFrom(Vec2 fromLocalPoint, float forcePower) {
    Sway(fromLocalPoint, m_positionInBoard, forcePower);
}

// Mirrors the target through the ball so that Sway pushes towards it at the same distance. A ball
// at x 1 with a target at x 3 gets a start of -1, and so a push to the right.
void BaseBallView::SwayTo(Vec2 toLocalPoint, float forcePower) {
    Sway(2.0f * m_positionInBoard - toLocalPoint, m_positionInBoard, forcePower);
}

void BaseBallView::Pop(int score, DamageType damageType, Action onFinishPopping) {
    EnableCollider(false);
    if (damageType == DamageType::PRICKLY_POP) {
        // The prickly ball may have been cut loose by this very shot; the ball then simply pops.
        if (const Ref<BaseBallView> prickly = FindPricklyNeighbour())
            return VanishInto(*prickly, std::move(onFinishPopping));
    }

    ShowPoppingBallParticle(damageType, GetNode().Position());
    Node& picture = ballSprite->GetNode();
    const Vec2 scale = picture.LocalScale();
    // The scale jumps back and the fade starts together at 0.05 s. The sprite is clear at 0.1 s,
    // before the shrinking ends at 0.15 s and completes the sequence.
    Tween::Sequence(this)
        .Append(Tween::Scale(picture, scale * kPopSwell, kPopSwellSeconds))
        .Append(Tween::Scale(picture, scale, 0))
        .Append(Tween::Scale(picture, 0, kPopShrinkSeconds))
        .Insert(kPopSwellSeconds, Tween::Fade(ballSprite, 0, kPopFadeSeconds))
        .OnComplete(this, [this, score, onFinishPopping] {
            // The callback and the score come before Despawn, because the score still needs this
            // ball's record and position.
            Invoke(onFinishPopping);
            if (score > 0)
                SpawnFloatingScore(score, GetNode().Position(), kFloatingScoreOrder);
            Despawn();
        });
}

Ref<BaseBallView> BaseBallView::FindPricklyNeighbour() const {
    if (m_indexGroup.empty())
        return {};
    const BoardLogic& logic = BoardSpawner::Instance().Logic();
    for (const int cell : logic.GetNeighboursByRound(m_indexGroup.front(), 1))
        if (const Ref<BaseBallView> ball = logic.BallAt(cell); ball && ball->Type() == BallType::PricklyBall)
            return ball;
    return {};
}

// The fade of 1.2 s outlasts the pull of 1 s, so the callback comes after 1.2 s. Pop's score is
// not passed on, so this way shows no number.
void BaseBallView::VanishInto(BaseBallView& prickly, Action onFinishPopping) {
    prickly.Attack();
    Tween::Sequence(this)
        .Append(Tween::Move(GetNode(), prickly.GetNode().Position(), kPricklyPullSeconds))
        .Join(Tween::Scale(ballSprite->GetNode(), kPricklyEndScale, kPricklyPullSeconds))
        .Join(Tween::Fade(ballSprite, 0, kPricklyFadeSeconds))
        .OnComplete(this, [this, onFinishPopping] {
            Invoke(onFinishPopping);
            Despawn();
        });
}

// Reads the ball's own damage mark, not an argument, so the mark must be set before this is asked.
// A prickly pop has a fixed time of 2 s, longer than the 1.2 s that VanishInto takes.
float BaseBallView::GetPoppingBallParticleDuration() {
    if (m_damageAttribute.damageType == DamageType::PRICKLY_POP)
        return kPricklyPopDuration;
    return BoardSpawner::EffectDuration(GetPoppingBallParticle(m_damageAttribute.damageType));
}

const char* BaseBallView::GetPoppingBallParticle(DamageType damageType) {
    switch (damageType) {
    case DamageType::FIRE_POP:
        return PrefabManager::PoppingBallByFireball;
    case DamageType::LIGHTING_POP:
        return PrefabManager::PoppingBallByLighting;
    case DamageType::ROCKET_POP:
        return PrefabManager::PoppingBallByRocket;
    case DamageType::RAINBOW_POP:
        return PrefabManager::PoppingBallByRainbow;
    default:
        return PrefabManager::PoppingBallParticle;
    }
}

void BaseBallView::Drop(float toPositionY, float maxDuration, int /*score*/, Action onComplete) {
    EnableCollider(false);
    ConfigureBallWhenDropping();
    const float drift = Random::Range(-kFallDrift, kFallDrift);
    // With a maximum of 1 s the fall takes 0.7 to 1 s. The floor of 0.5 s wins over a small
    // maximum: 0.4 still gives 0.5.
    const float seconds = std::max(Random::Range(maxDuration - kFallSpreadSeconds, maxDuration), kShortestFallSeconds);
    const Vec2 ground{GetNode().Position().x + drift, toPositionY};
    Tween::Move(GetNode(), ground, seconds).SetEase(Ease::InBack).OnComplete(this, [this, onComplete] {
        Invoke(onComplete);
        HitTheGround();
    });
}

void BaseBallView::HitTheGround() {
    EnableCollider(false);
    ConfigureBallWhenDropping();
    SoundManager::Instance().PlayBallFall();
    ShowDropBallParticle(GetNode().Position());
    Despawn();
}

void BaseBallView::Despawn() {
    CleanColldiers();
    HideSprite();
    m_sway.Kill();
    // Tweens are stopped before the node is handed back, or they would go on moving and fading a
    // node that may already be in use again.
    Tween::KillAll(GetNode());
    BoardSpawner::Instance().Despawn(GetNode());
}

void BaseBallView::ShowEffect(const std::string& prefabPath, Vec2 position) {
    ParticleSystem& effect = BoardSpawner::Instance().PlayEffect(prefabPath, position);
    effect.GetNode().SetLocalScale(BoardScaler::Instance().GetBallArtScale());
    effect.SetStartColor(Zorvik::GameManager::GetColorByBallStats(Stats()));
}

void BaseBallView::ShowPoppingBallParticle(DamageType damageType, Vec2 position) {
    ShowEffect(GetPoppingBallParticle(damageType), position);
}

void BaseBallView::ShowBallJoinEffect() {
    ShowEffect(PrefabManager::BallJoinParticle, GetNode().Position());
}

void BaseBallView::ShowDropBallParticle(Vec2 position) {
    ShowEffect(PrefabManager::DropBallParticle, position);
}

// The number is no child of the ball, so it stays in view when Pop despawns the ball right after.
void BaseBallView::SpawnFloatingScore(int score, Vec2 position, int sortingOrder) {
    const FloatingScoreColorField& color = FloatingScoreColorConfigures::Shipped().GetFloatingColorByBallStats(Stats());
    Node& number = BoardSpawner::Instance().SpawnOutsidePool(PrefabManager::FloatingScore, position);
    number.Get<FloatingScore>()->Show(score, color.colorMaterial, sortingOrder);
}

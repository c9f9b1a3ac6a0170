// A ball while it is in play: its set-up, sorting, colliders, trail and flight.
#include "board/view/base_ball_view.h"

#include "board/flow/game_manager.h"
#include "board/model/balls_configure.h"
#include "board/settings/board_constants.h"
#include "board/view/ball_colliders.h"
#include "board/view/board_scaler.h"
#include "board/view/board_spawner.h"
#include "core/tag_manager.h"
#include "core/utils.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/particles/particle_system.h"
#include "engine/render/sprite_renderer.h"

namespace {

constexpr int kTopUIOrder = 6;
// Time for the particles already in the air to fade before the stopped trail goes back to the
// spawner.
constexpr float kTrailLingerSeconds = 1.5f;

Sprite SpriteOfShield(ShieldType shield) {
    if (shield == ShieldType::Ice)
        return Sprite::Load(BoardSpawner::iceSprite);
    if (shield == ShieldType::Leaf)
        return Sprite::Load(BoardSpawner::leafSprite);
    // Any other shield gets an empty sprite, so the shield node draws nothing.
    return {};
}

} // namespace

void BaseBallView::BuildParts() {
    Node& root = GetNode().SetTag(TagManager::BALL);
    collidersContainer = root.AddChild("Colliders");
    ballSprite = root.AddChild("Ball").Add<SpriteRenderer>(Sprite{}, LayerOrderContants::COLOR_BALL_IN_BOARD);
    // One order above the ball, so that the shield is drawn over it.
    shieldSprite = root.AddChild("Shield").Add<SpriteRenderer>(Sprite{}, LayerOrderContants::COLOR_BALL_IN_BOARD + 1);
}

// Makes the view ready for a new life with another record. What the last use left behind is
// cleared first, then the look is rebuilt.
void BaseBallView::Configure(const BallStats& ballStats) {
    m_treeIndex = -1;
    m_connectedToRoof = false;
    m_hasChecked = false;
    m_damageAttribute.Reset();
    // Only the references are dropped here. Handing colliders back to the spawner is the work of
    // CleanColldiers.
    m_colliders.clear();
    m_indexGroup.clear();

    // Has to precede ConfigureTexture, which picks the shield sprite from the m_shield set here.
    ConfigureStats(ballStats);
    ConfigureBallInBoard();
    ConfigureTexture();
    ConfigureEvents();

    m_canSwayChilds.clear();
    // Records each child's resting position as the base for swaying. The colliders are left out,
    // so the art can sway while the shapes that shots hit stay in their cells.
    for (const Ref<Node>& child : GetNode().Children())
        if (child != collidersContainer)
            m_canSwayChilds.push_back({child, child->LocalPosition()});
}

void BaseBallView::ConfigureStats(const BallStats& ballStats) {
    // Only the address is kept, so the record must outlive its use by this ball.
    m_ballStats = &ballStats;
    m_shield = ballStats.Shield();
}

void BaseBallView::ReplaceStats(BallType type, int subtype, ShieldType shield) {
    // If no record matches, the ball keeps its present one and the failure is logged.
    if (const BallStats* stats = BallsConfigure::Shipped().GetBallByType(type, subtype, shield))
        m_ballStats = stats;
    else
        Engine::Log::Error("{} cannot become {} {} with {}", DebugName(), ToString(type), subtype, ToString(shield));
}

const BallStats& BaseBallView::Stats() const {
    // A ball used before Configure fails here with its name, instead of through a null pointer.
    if (!m_ballStats)
        throw std::logic_error(DebugName() + " has no ball record");
    return *m_ballStats;
}

void BaseBallView::ConfigureTexture() {
    DisplaySprite();
    for (const Ref<SpriteRenderer>& sprite : {ballSprite, shieldSprite}) {
        sprite->GetNode().SetLocalScale(BoardScaler::Instance().GetBallArtScale());
        // Both sprites take the ball sprite's colour at full opacity, which undoes any earlier
        // fade and gives the shield the same tint.
        sprite->SetColor(ballSprite->GetColor().WithAlpha(1));
    }
    shieldSprite->SetSprite(SpriteOfShield(m_shield));
}

void BaseBallView::ShowTexture() {
    const std::string& texture = Stats().Texture();
    // An empty name means a ball without a picture, so nothing is loaded.
    ballSprite->SetSprite(texture.empty() ? Sprite{} : Sprite::Load(texture));
}

void BaseBallView::DisplaySprite() {
    ballSprite->GetNode().SetActive(true);
    shieldSprite->GetNode().SetActive(true);
}

void BaseBallView::HideSprite() {
    ballSprite->GetNode().SetActive(false);
    shieldSprite->GetNode().SetActive(false);
}

void BaseBallView::ConfigureBallSortingOrder(int order, bool isUILayer) {
    const auto layer = isUILayer ? Engine::SortingLayer::UI : Engine::SortingLayer::Default;
    ballSprite->SetSorting(layer, order);
    // Each call takes up two orders. In the top UI the ball gets 6 and the shield 7.
    shieldSprite->SetSorting(layer, order + 1);
}

void BaseBallView::ConfigureBallInBoard() {
    ConfigureBallSortingOrder(LayerOrderContants::COLOR_BALL_IN_BOARD, false);
}

void BaseBallView::ConfigureBallInTopUI() {
    ConfigureBallSortingOrder(kTopUIOrder, true);
}

void BaseBallView::ConfigureBallInQueue() {
    ConfigureBallSortingOrder(LayerOrderContants::BALL_IN_QUEUE, false);
}

void BaseBallView::ConfigureBallInCannon() {
    ConfigureBallSortingOrder(LayerOrderContants::BALL_IN_CANON, false);
}

void BaseBallView::ConfigureBallWhenDropping() {
    ConfigureBallSortingOrder(LayerOrderContants::DROP_BALLS, false);
}

void BaseBallView::ConfigureUnderControlBallIndex(const std::vector<int>& ballIndexList) {
    m_underControlBallIndexList = ballIndexList;
}

bool BaseBallView::CompareTo(BallType type, int subtype, ShieldType shieldType) const {
    // All three must match. The shield compared is the ball's own m_shield, not one read from the
    // record.
    return Type() == type && Subtype() == subtype && m_shield == shieldType;
}

bool BaseBallView::IsBooster() const {
    return Zorvik::Utils::IsBoosterBall(Type());
}

Vec2 BaseBallView::Size() const {
    return Vec2{BoardScaler::Instance().GetColumnWidth()};
}

Tween BaseBallView::DoScale(Vec2 toScale, float duration) {
    return Tween::Scale(GetNode(), toScale, duration);
}

void BaseBallView::AddCollider(BaseCollider& collider, int ballIndexInHexArray) {
    // Rotation and scale are reset after the change of parent, so a reused collider carries
    // nothing over from its last ball.
    collider.GetNode().SetParent(collidersContainer).SetLocalRotation(0).SetLocalScale(1);
    collider.Configure(this, ballIndexInHexArray);
    collider.ConfigureScale(BoardScaler::Instance().GetColliderWidth());
    m_colliders.emplace_back(collider);
    // Called once for each cell the ball covers. The first index added becomes IndexGroup().at(0),
    // the cell that Fire and the camera go by.
    m_indexGroup.push_back(ballIndexInHexArray);
}

void BaseBallView::EnableCollider(bool enableCollider) {
    // The colliders stay in the list when disabled, so a later call can enable them again.
    for (const Ref<BaseCollider>& collider : m_colliders) {
        if (enableCollider)
            collider->Enable();
        else
            collider->Disable();
    }
}

void BaseBallView::CleanColldiers() {
    // The member is emptied before the first collider is despawned, so the ball no longer refers
    // to shapes that are back with the spawner.
    for (const Ref<BaseCollider>& collider : std::exchange(m_colliders, {}))
        collider->Despawn();
}

void BaseBallView::AddBallTrail(const std::string& particlePrefab, bool autoChangeColor) {
    // Spawned as a child of the ball, so that it follows the flight.
    m_ballTrail = BoardSpawner::Instance().Spawn(particlePrefab, GetNode().Position(), 0, GetNode());
    ParticleSystem& trail = *m_ballTrail->Get<ParticleSystem>();
    trail.SetSortingOrder(LayerOrderContants::TRAIL_BALL_EFFECT);
    if (autoChangeColor)
        trail.SetStartColor(Zorvik::GameManager::GetColorByBallStats(Stats()));
}

void BaseBallView::RemoveBallTrail() {
    // Clearing the member first makes a second call harmless: it finds no trail and does nothing.
    if (const Ref<Node> trail = std::exchange(m_ballTrail, {})) {
        // Detached before the ball moves on or is despawned, so the remaining particles can fade
        // where they are.
        trail->SetParent({}).Get<ParticleSystem>()->Stop();
        BoardSpawner::Instance().DespawnAfterDelay(trail, kTrailLingerSeconds);
    }
}

void BaseBallView::MovePath(std::vector<WayPoint> hitWayPointPath, float ballSpeed, Action onComplete) {
    // A path needs a start and at least one target. With fewer points the error is logged, the
    // ball stays put and onComplete is not called.
    if (hitWayPointPath.size() < 2) {
        Engine::Log::Error("Moving following path failed cause of @hitWayPointPath only have {}",
                           hitWayPointPath.size());
        return;
    }
    StartRoutine(DoMovePath(std::move(hitWayPointPath), ballSpeed, std::move(onComplete)));
}

void BaseBallView::MovePath(const std::vector<Vec2>& hitPositionPath, float ballSpeed, Action onComplete) {
    std::vector<WayPoint> path;
    for (const Vec2& point : hitPositionPath)
        path.push_back({point, {}});
    MovePath(std::move(path), ballSpeed, std::move(onComplete));
}

// The ball shows on every way point for a frame, so that a bounce never looks as if it cut the corner.
Routine BaseBallView::DoMovePath(std::vector<WayPoint> path, float ballSpeed, Action onComplete) {
    // Both distances run over the whole path, not one leg, so an overshoot shortens the next leg.
    // With steps of 1 and legs of 2.5 and 2, the limits are 2.5 and 4.5. The ball snaps to the
    // first point at 3 and to the second at 5.
    float travelled = 0;
    float distanceToNext = 0;
    // Point 0 serves only to measure the first leg. The ball sets off from wherever it is now.
    for (std::size_t next = 1; next < path.size(); ++next) {
        const Vec2 leg = path[next].point - path[next - 1].point;
        distanceToNext += Engine::Length(leg);
        while (true) {
            // The frame time is capped at one second, so a long stall moves the ball by ballSpeed
            // at most.
            const float step = ballSpeed * std::min(Engine::Time::Delta(), 1.0f);
            travelled += step;
            // Leaves before the move, so the ball is never drawn past a way point.
            if (travelled >= distanceToNext)
                break;
            GetNode().SetPosition(GetNode().Position() + Engine::Normalized(leg) * step);
            co_await NextFrame{};
        }

        // Placing the ball exactly on the point also removes rounding errors gathered along the
        // leg.
        GetNode().SetPosition(path[next].point);
        const Ref<BaseCollider> touched =
            path[next].pointObject ? path[next].pointObject->Get<BaseCollider>() : nullptr;
        // A way point may have no object, the object may have no BaseCollider, and the roof's
        // collider has no ball. In all three cases nobody is told of the hit.
        if (touched && touched->RootBallView())
            touched->RootBallView()->OnBallHitted();
        co_await NextFrame{};
    }
    Invoke(onComplete);
}

// Flies a path at constant speed without telling the balls it passes, unlike DoMovePath.
void BaseBallView::TweenPath(std::vector<Vec2> hitPositionPath, float ballSpeed, Action onComplete) {
    float length = 0;
    Vec2 from = GetNode().Position();
    // Measures from the ball's present position, with exchange handing back the previous point
    // while storing the new one. From (0,0) through (3,0) to (3,4) is 3 + 4 = 7, which at speed 14
    // takes 0.5 seconds.
    for (const Vec2& point : hitPositionPath)
        length += Engine::Distance(std::exchange(from, point), point);
    Tween::Path(GetNode(), std::move(hitPositionPath), length / ballSpeed)
        .SetEase(Ease::Linear)
        .OnComplete(this, [onComplete] { Invoke(onComplete); });
}

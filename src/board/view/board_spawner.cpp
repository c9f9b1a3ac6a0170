/*
 * Lays out the board's fixed parts, fills the grid from a level, and lends out and takes back the
 * nodes used in play. BoardScaler supplies the sizes and positions, so it must be initialized
 * first. SpawnLevel builds over several frames: one view is made per group and entered in
 * BoardLogic under each cell it covers, and the filled grid is then read to judge how many effects
 * to prepare. Balls, colliders and effects come from one pool through Spawn and go back through
 * Despawn.
 */
#include "board/view/board_spawner.h"

#include "balls/color_ball_view.h"
#include "board/grid/board_logic.h"
#include "board/level/level_data.h"
#include "board/model/balls_configure.h"
#include "board/settings/board_constants.h"
#include "board/view/ball_colliders.h"
#include "board/view/board_scaler.h"
#include "engine/core/random.h"
#include "engine/particles/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/pool.h"
#include "engine/scene/templates.h"

#include <map>
#include <set>

namespace {

// On a portrait screen the background reaches a little past the top edge.
constexpr float kPortraitBackgroundZoom = 1.2f;
// Building pauses for a frame after each ball whose cell index is a multiple of this.
constexpr int kCellsPerPause = 10;
constexpr Vec2 kOffScreen{1000, 1000};

struct EffectDurations : std::map<std::string, float> {};

// The most effects that one chain of fireballs can need at once.
struct FireballChain {
    int pops = 0;
    int explosions = 0;
};

bool IsFireball(const Ref<BaseBallView>& ball) {
    return ball && ball->Type() == BallType::BoosterFireball;
}

// Spreads from each fireball to the cells that it reaches. Cells count as pops even when they are
// empty, so the result is an upper bound; a lone fireball gives 2 explosions, its own and the
// shot's.
FireballChain LargestFireballChain(const BoardLogic& logic) {
    FireballChain largest;
    // A row has an odd number of cells, such as 21 for 11 balls, so stepping by 2 visits the even
    // columns of even rows and the odd columns of odd rows, where the honeycomb has its balls.
    for (int start = 0; start < logic.CellCount(); start += 2) {
        if (!IsFireball(logic.BallAt(start)))
            continue;
        std::set<int> reached;
        std::vector<int> queue{start};
        int explosions = 1; // The shot may be a fireball too.
        for (std::size_t next = 0; next < queue.size(); ++next) {
            const int cell = queue[next];
            if (!reached.insert(cell).second || !IsFireball(logic.BallAt(cell)))
                continue;
            ++explosions;
            for (const int ring : {1, 2})
                std::ranges::copy(logic.GetNeighboursByRound(cell, ring), std::back_inserter(queue));
        }
        largest.pops = std::max(largest.pops, static_cast<int>(reached.size()));
        largest.explosions = std::max(largest.explosions, explosions);
    }
    return largest;
}

} // namespace

BoardLogic& BoardSpawner::Logic() const {
    return *m_logic;
}

// Call once per board: ConfigureCannon multiplies the cannon's present scale, and the roof
// colliders and bar are added anew by every call.
void BoardSpawner::Initialize() {
    ConfigureBounding();
    ConfigureBackground();
    ConfigureGround();
    ConfigureRoofCollider();
    ConfigureRoofBar();
}

// The walls stand a radius inside the board's edges, because it is a ball's centre that bounces off them.
void BoardSpawner::ConfigureBounding() {
    const BoardScaler& scaler = BoardScaler::Instance();
    // A board 8 wide with 10 balls a row has a radius of 0.4, so the walls stand at 3.6 on either
    // side, just on the centres of the outermost columns.
    const float wallX = scaler.BoardWidth() / 2 - scaler.GetBallRadius();
    leftBounding->SetLocalPosition({-wallX, 0});
    rightBounding->SetLocalPosition({wallX, 0});
    bottomBounding->SetLocalPosition({0, scaler.GetGroundPositionY()});
}

void BoardSpawner::ConfigureBackground() {
    if (!background)
        return;
    const BoardScaler& scaler = BoardScaler::Instance();
    // The cannon's y is negative below the centre, hence the absolute value. With half a screen of
    // 5 and a cannon at -3 there is 8 to cover; a top mark at 4 then gives a scale of 2, or 2.4 in
    // portrait.
    const float heightAboveCannon = scaler.ScreenHeightInUnit() / 2 + std::abs(scaler.GetCannonPositionY());
    const float zoom = scaler.AspectRatio() < 1 ? kPortraitBackgroundZoom : 1;
    background->Get<SpriteRenderer>()->SetSortingOrder(LayerOrderContants::BACKGROUND);
    backgroundContainerTrans->SetLocalPosition(scaler.GetCannonPosition())
        .SetLocalScale(heightAboveCannon / topBackgroundPos->LocalPosition().y * zoom);
}

void BoardSpawner::ConfigureGround() {
    if (groundTransform)
        groundTransform->SetLocalPosition(BoardScaler::Instance().GetCannonPosition());
    ConfigureCannon();
}

void BoardSpawner::ConfigureCannon() {
    if (const Ref<Node>& cannon = cannonContainerTrans)
        cannon->SetLocalScale(cannon->LocalScale() * BoardScaler::Instance().GetColumnWidth());
}

void BoardSpawner::ConfigureRoofCollider() {
    const BoardScaler& scaler = BoardScaler::Instance();
    for (int col = 1; col < m_logic->Cols(); col += 2) {
        Node& node = Spawn(PrefabManager::BallCollider, scaler.GetBallPosByHexRowColumn(-1, col), 0, ballContainer);
        // The negative index tells a roof collider from a cell's, which is 0 or more. The columns
        // start at 1, so no roof index is 0.
        node.Get<BaseCollider>()->SetBallIndex(-col);
        node.Get<BaseCollider>()->ConfigureScale(scaler.GetColliderWidth());
    }
}

void BoardSpawner::ConfigureRoofBar() {
    const BoardScaler& scaler = BoardScaler::Instance();
    Node& bar = Engine::Templates::Instantiate(roofBarPrefab, ballContainer);
    bar.SetLocalPosition({0, scaler.GetPosYByHexRow(-1) - scaler.GetBallRadius()});
    bar.SetLocalScale(scaler.ScreenWidthInUnit() / bar.GetInChildren<SpriteRenderer>()->WorldBounds().Width());
}

void BoardSpawner::SpawnLevel(std::shared_ptr<LevelData> levelData, Action callback) {
    StartRoutine(DoSpawnLevel(std::move(levelData), std::move(callback)));
}

Routine BoardSpawner::DoSpawnLevel(std::shared_ptr<LevelData> levelData, Action callback) {
    m_logic->SetBallViews(BoardLogic::Views(levelData->ballArray.size()));
    for (int cell = 0; cell < m_logic->CellCount(); cell += 2) {
        // SpawnGroup fills in all cells of a group at once, so a later cell of the same group is
        // found taken and skipped.
        if (!levelData->ballArray[cell] || m_logic->BallAt(cell))
            continue;
        SpawnGroup(*levelData->ballArray[cell], *levelData);
        if (cell % kCellsPerPause == 0)
            co_await NextFrame{};
    }
    // Comes after the loop because the fireball count reads the finished grid, and the callback
    // waits for both.
    co_await DoWarmPool(levelData->targetBallAmount);
    Invoke(callback);
}

void BoardSpawner::SpawnGroup(BallGroup& group, const LevelData& levelData) {
    const bool isRandomColor = group.Type() == BallType::RandomColorBall;
    if (isRandomColor) {
        const int color = Engine::Random::Generator().Pick(levelData.colorIndexArray);
        // The drawn colour is written into the level's own group, which then no longer says that
        // it was random; that is why the flag is read before.
        group.SetStats(BallsConfigure::Shipped().GetBallByType(BallType::ColorBall, color, group.Shield()));
    }

    const BoardScaler& scaler = BoardScaler::Instance();
    const Vec2 center = scaler.GetGroupRectByHexIndex(group.GroupBallsIndex()).Center();
    BaseBallView& ball = SpawnBall(*group.Stats(), center, ballContainer);
    ball.ConfigureUnderControlBallIndex(group.ChildBallIndexList());
    ball.SetPositionInBoard(ball.GetNode().LocalPosition());
    if (const Ref<ColorBallView> colorBall = Ref<BaseBallView>(ball).As<ColorBallView>())
        colorBall->SetIsRandomColor(isRandomColor);

    const char* collider =
        ball.Type() == BallType::DrumBall ? PrefabManager::BlockCollider : PrefabManager::BallCollider;
    for (const int cell : group.GroupBallsIndex()) {
        // One view is entered under every cell of its group, while each cell gets a collider of
        // its own.
        m_logic->BallViews().at(cell) = ball;
        ball.AddCollider(*SpawnOutsidePool(collider, scaler.GetBallPosByHexIndex(cell)).Get<BaseCollider>(), cell);
    }
    ball.EnableCollider(false);
}

// Makes what the level can need at once now, so that no file is read or memory sought in the middle of play.
Routine BoardSpawner::DoWarmPool(int targetBallAmount) {
    // A target beyond the number of cells can never be on its way at once.
    const int targets = std::min(targetBallAmount, m_logic->CellCount());
    const FireballChain chain = LargestFireballChain(*m_logic);
    const std::vector<std::pair<const char*, int>> needs = {{PrefabManager::FlyingIcon, targets},
                                                            {PrefabManager::StarTrail, targets},
                                                            {PrefabManager::PoppingBallByFireball, chain.pops},
                                                            {PrefabManager::FireballExplodeParticle, chain.explosions}};
    for (const auto& [prefabPath, count] : needs) {
        Warm(prefabPath, count);
        co_await NextFrame{};
    }
}

void BoardSpawner::Warm(const std::string& prefabPath, int count) {
    for (int i = 0; i < count; ++i)
        Despawn(SpawnOutsidePool(prefabPath, kOffScreen));
}

// Routines stop first, or a half-built level or a delayed despawn would resume on nodes that are
// gone.
void BoardSpawner::Reset() {
    StopAllRoutines();
    m_pool->DespawnAll();
    m_pool->GetNode().DestroyChildren();
}

Node& BoardSpawner::Spawn(const std::string& prefabPath, Vec2 position, float rotation, Ref<Node> parentTrans) {
    Node& node = m_pool->Spawn(prefabPath, position, parentTrans);
    return rotation == 0 ? node : node.SetRotation(rotation);
}

// In spite of the name the node does come from the pool; it merely gets no parent, so Despawn
// takes it back like the others.
Node& BoardSpawner::SpawnOutsidePool(const std::string& prefabPath, Vec2 position, float rotation) {
    return Spawn(prefabPath, position, rotation, {});
}

// A node on loan goes back to the pool, and one from elsewhere is destroyed. A node already lying
// in the pool matches neither case and is left alone, so giving it back twice does nothing more.
void BoardSpawner::Despawn(Ref<Node> transToDespawn) {
    if (m_pool->IsSpawned(transToDespawn))
        m_pool->Despawn(transToDespawn);
    else if (transToDespawn && !transToDespawn->IsInside(m_pool->GetNode()))
        transToDespawn->SetActive(false).Destroy();
}

void BoardSpawner::DespawnAfterDelay(Ref<Node> transToDespawn, float delay) {
    StartRoutine(DoDespawnAfterDelay(transToDespawn, delay));
}

Routine BoardSpawner::DoDespawnAfterDelay(Ref<Node> transToDespawn, float delay) {
    co_await Seconds{delay};
    Despawn(transToDespawn);
}

BaseBallView& BoardSpawner::SpawnBall(const BallStats& ballStats, Vec2 position, Ref<Node> parentContainer) {
    BaseBallView& ball = *Spawn(ballStats.PrefabPath(), position, 0, parentContainer).Get<BaseBallView>();
    ball.Configure(ballStats);
    return ball;
}

BallCollider& BoardSpawner::SpawnBallCollider() {
    return *SpawnOutsidePool(PrefabManager::BallCollider).Get<BallCollider>();
}

// The effect returned is on loan for its own duration only, so callers change it at once and do
// not keep it.
ParticleSystem& BoardSpawner::PlayEffect(const std::string& prefabPath, Vec2 position) {
    Node& node = SpawnOutsidePool(prefabPath, position);
    ParticleSystem& effect = *node.GetInChildren<ParticleSystem>();
    effect.Play();
    DespawnAfterDelay(node, effect.Duration());
    return effect;
}

float BoardSpawner::EffectDuration(const std::string& prefabPath) {
    auto& durations = Engine::RunState<EffectDurations>();
    // The first question for a path makes a sample just to read its duration; later ones use the
    // stored value. The sample never joins the pool, so it is destroyed directly.
    if (!durations.contains(prefabPath)) {
        Node& sample = Engine::Templates::Instantiate(prefabPath);
        durations[prefabPath] = sample.GetInChildren<ParticleSystem>(true)->Duration();
        sample.SetActive(false).Destroy();
    }
    return durations[prefabPath];
}

// Builds a level's board, and is the one way in and out of the object pool for the whole level scene.
#pragma once

#include "board/view/prefab_manager.h"
#include "core/singleton.h"

#include <memory>
#include <string>

namespace Engine {
class Pool;
}
class BallCollider;
class BallGroup;
class BallStats;
class BaseBallView;
class BoardLogic;
class LevelData;

class BoardSpawner : public Singleton<BoardSpawner> {
public:
    /// Turns `board` into the board object: BoardLoader, BoardLogic, BoardScaler and the spawner on the node itself,
    /// and below it "Balls", the walls, the bottom bound and the pool.
    static BoardSpawner& Build(Node& board);

    /// Places the frame of the board. The scaler must be initialised and the logic configured.
    void Initialize();
    void ConfigureBounding();
    void ConfigureBackground();
    void ConfigureGround();
    void ConfigureCannon();
    void ConfigureRoofCollider();
    void ConfigureRoofBar();
    void ConfigureBallBox() {}

    /// Spawns the balls over several frames, their colliders still disabled, and then calls back.
    void SpawnLevel(std::shared_ptr<LevelData> levelData, Action callback);
    /// Takes back everything that was spawned.
    void Reset();

    /// Positions are in the world; rotations are degrees, and 0 leaves the template's own.
    Node& Spawn(const std::string& prefabPath, Vec2 position, float rotation, Ref<Node> parentTrans);
    Node& SpawnOutsidePool(const std::string& prefabPath, Vec2 position = {}, float rotation = 0);
    /// A node that the pool did not hand out, such as a creature taken from its ball, is destroyed instead.
    void Despawn(Ref<Node> transToDespawn);
    void DespawnAfterDelay(Ref<Node> transToDespawn, float delay);
    static void SetParent(Node& trns, Ref<Node> parentTrans) { trns.SetParent(parentTrans); }

    /// A configured ball without colliders.
    BaseBallView& SpawnBall(const BallStats& ballStats, Vec2 position, Ref<Node> parentContainer);
    BallCollider& SpawnBallCollider();

    /// Plays a particle template once at a world position, and takes it back after its duration.
    ParticleSystem& PlayEffect(const std::string& prefabPath, Vec2 position);
    static float EffectDuration(const std::string& prefabPath);

    BoardLogic& Logic() const;

    /// Scrolls; the parent of everything that lies in the grid.
    Ref<Node> ballContainer;
    Ref<Node> leftBounding;
    Ref<Node> rightBounding;
    Ref<Node> bottomBounding;

    // The scenery, which the scene sets; what it leaves empty is skipped.
    Ref<Node> groundTransform;
    Ref<Node> backgroundContainerTrans;
    Ref<Node> background;
    Ref<Node> topBackgroundPos;
    Ref<Node> cannonContainerTrans;

    static constexpr const char* roofBarPrefab = "Prefabs/Board/RoofBar";
    static constexpr const char* iceSprite = "board/shield_ice";
    static constexpr const char* leafSprite = "board/shield_leaf";
    static constexpr const char* fireballBoosterSprite = "ui/booster_fire";
    static constexpr const char* lightingBoosterSprite = "ui/booster_lightning";
    static constexpr const char* rocketBoosterSprite = "ui/booster_firecracker";
    static constexpr const char* longAimBoosterSprite = "ui/booster_extend_aim";
    static constexpr const char* rainbowBoosterSprite = "ui/booster_rainbow";
    static constexpr const char* swap3BallsBoosterSprite = "ui/booster_swap_3";
    static constexpr const char* lockSprite = "ui/lock";

private:
    Routine DoSpawnLevel(std::shared_ptr<LevelData> levelData, Action callback);
    void SpawnGroup(BallGroup& group, const LevelData& levelData);
    Routine DoWarmPool(int targetBallAmount);
    void Warm(const std::string& prefabPath, int count);
    Routine DoDespawnAfterDelay(Ref<Node> transToDespawn, float delay);

    Ref<Engine::Pool> m_pool;
    Ref<BoardLogic> m_logic;
};

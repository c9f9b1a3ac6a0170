// The balls waiting to be shot: the one in the cannon, those queued behind it, and how many moves are left.
// The queue and the choice of colours are in cannon_ammo.cpp; whatever moves balls is in cannon_ammo_moves.cpp.
#pragma once

#include "board/model/ball_stats.h"
#include "core/base_behaviour.h"

#include <deque>
#include <memory>
#include <vector>

class BallsConfigure;
class BaseBallView;
class GameConfigures;
class LevelData;

namespace Zorvik {
class GameManager;
}

namespace Zorvik::Cannon {

enum class AmmoState { EMPTY, RELOADING, AVAILABLE };

enum class BallUsageType {
    NORMAL,
    REWARD, // A booster from the level's preload list, a combo or a chest.
    BUY,    // A booster from the bar; the ball that it replaced waits as its backup.
};

struct ColorProbability {
    int colorIndex = 0; // Into the level's colour list.
    float probability = 0;
};

class CannonAmmo : public BaseBehaviour {
public:
    void Init(GameManager& manager);
    void SpawnBallQueue();
    Ref<BaseBallView> SpawnBall(BallType ballType, Vec2 pos, bool isLocalPos, bool usingScaleAnimation);

    AmmoState State() const { return m_state; }
    void SetState(AmmoState state) { m_state = state; }
    int BallAmount() const { return ballAmount; }
    void SetBallAmount(int amount) { ballAmount = amount; }

    // Slot 0 is the cannon. It is empty from a shot until the end of the reload.
    int SlotCount() const { return static_cast<int>(m_slots.size()); }
    Ref<BaseBallView> BallInSlot(int slot) const { return m_slots.at(slot).ball; }
    Ref<BaseBallView> LoadedBall() const { return m_slots[0].ball; }
    void SetLoadedBall(Ref<BaseBallView> ball) { m_slots[0].ball = ball; }
    Ref<BaseBallView> InQueueBall() const { return m_slots[1].ball; }
    Ref<BaseBallView> BackupForLoadedBall() const { return m_slots[0].backup; }
    Ref<BaseBallView> BackupForInQueueBall() const { return m_slots[1].backup; }
    BallUsageType LoadedBallUsageType() const { return m_slots[0].usage; }
    BallUsageType InQueueBallUsageType() const { return m_slots[1].usage; }
    // Boosters of that kind which were taken from the bar and swapped away unfired, and so are not paid for yet.
    int CountBoughtInQueue(BallType ballType) const;

    int GetRandomColorBall();
    void ConfigureColorProbability() { UpdateColorProbability({}); }
    void UpdateColorProbability(const std::vector<int>& highPriorityColors);
    // Replaces the queued balls whose colour has left the board.
    void HandleValidColorBallInQueue();

    void ResizeBallQueue(int count);
    // Shows as many balls as there are moves, and fits the queue's length to them.
    void UpdateBallInventory();
    void AddBalls(int balls);
    void RemoveBalls(int balls);
    void UpdateBallAmount();
    void HideAllBalls();
    void CleanBackupBalls();

    void Reload();
    void SwapAmmo();
    void MoveCurve(Ref<BaseBallView> ballView, Vec2 toPosition, bool isClockwise);
    void PlaySwitchFX();

    // Loads a booster ball from the bar, or unloads the one that is in the cannon.
    void UseBooster(BallType ballType);
    void UseSwap3Balls();

    // Without a booster it only calls back.
    void RewardBoosterByCombo(Ref<BaseBallView> booster, Action onBallRewarded);
    void ShowComboEffectWhenBallLoaded();
    void RewardLongAimBooster(Vec2 startPos, Vec2 toPos, Action onBallRewarded);
    void RewardSwap3BallsBooster(Vec2 startPos, Vec2 toPos, Action onBallRewarded);
    void RewardBoosterByChest(BallType ballType, Vec2 pos, int ballLayerOrder, Action onBallRewarded);

    Signal<BallStats> onLoadedBall;
    Signal<Ref<Node>> onRewardedLongAim;
    Signal<Ref<Node>> onRewardedSwap3Balls;
    Signal<Ref<Node>, BallType> onRewardedBoosterByChest;
    // The count, the loaded ball or its usage has changed.
    Signal<> onAmmoChanged;

    Ref<Node> extendBox;
    Ref<Text> ballAmountText;
    Ref<Node> reloadButtonTransform;
    std::vector<Ref<ParticleSystem>> switchFxArray;
    Ref<Node> queueBallSpawnPos;
    std::vector<Ref<Node>> m_ammoPositions;
    Curve reloadBallCurve{{0, 0}, {1, 1}};

private:
    static constexpr int kNormalSlots = 2;
    static constexpr int kExtendedSlots = 3;

    struct Slot {
        Ref<BaseBallView> ball;
        Ref<BaseBallView> backup;
        BallUsageType usage = BallUsageType::NORMAL;
    };

    static void Discard(Ref<BaseBallView>& ball);
    static void SortAsSlot(Ref<BaseBallView> ball, int slot);
    float HalfReloadDuration() const;
    Vec2 LocalSlotPosition(int slot) const;
    BallType TakeNextBallType();
    void FillSlot(int slot);
    void ConfigureReloadButton();
    void ConfigureSwitchFX();

    Routine DoReload();
    Routine DoSwapAmmo();
    Routine DoMoveCurve(Ref<BaseBallView> ballView, Vec2 toPosition, bool isClockwise);
    void BeginShift();
    void SortForArrival();
    void EndShift();
    void AnnounceLoadedBall();
    void RewardIcon(const std::string& prefabPath, Vec2 startPos, Vec2 toPos, Signal<Ref<Node>>& onRewarded,
                    Action onBallRewarded);

    AmmoState m_state = AmmoState::EMPTY;
    std::vector<Slot> m_slots{kNormalSlots};
    // A reload or a swap is moving the balls up; the queue keeps its length and its balls until they have arrived.
    bool m_isShifting = false;
    bool m_isInventoryStale = false;
    bool m_areColorsStale = false;
    std::vector<ColorProbability> m_colorProbArray;
    int ballAmount = 0;
    BallsConfigure* m_ballsConfigure = nullptr;
    const GameConfigures* m_GameConfigures = nullptr;
    std::shared_ptr<LevelData> m_levelData;
    std::deque<int> m_preloadColorBallQueue;
    std::deque<BallType> m_preloadBoosterQueue;
    bool m_usingSwap3Balls = false;
};

} // namespace Zorvik::Cannon

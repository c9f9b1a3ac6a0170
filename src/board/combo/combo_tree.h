// The little tree beside the cannon that grows with the combo, and ripens a booster ball in its bubble.
#pragma once

#include "characters/plain_character.h"
#include "engine/render/sprite.h"

class BaseBallView;

class ComboTree : public PlainCharacter {
public:
    // Follows the clips, whereas the step counts the turns.
    enum class State { IDLE, COMBO_X3, COMBO_X4, COMBO_X5 };

    // The tree's place in the draw order while it is not in the limelight.
    static constexpr int kRestingOrder = 5;

    static ComboTree& Build(Node& parent);

    void Start() override;

    int CurrentCombo() const { return m_currentCombo; }
    bool IsFinalCombo() const;
    // Empty until the bubble holds one.
    Ref<BaseBallView> LoadedBooster() const { return m_loadedBooster; }

    // After the final step the count begins again at 1.
    void GotCombo();
    void GotFinalCombo();
    void LostCombo();
    void LockCombo(int levelUnlockIndex);

    // Steps 4, 5 and 6. `onStartReward` is the moment to take the booster.
    void ComboX3();
    void ComboX4();
    void ComboX5(Action onStartReward);

    // Grows nothing when the level has no reward to give.
    void SpawnBooster();
    void ChangeSortingOrder(int sortingOrder);
    void ShowEffects();
    void HideEffects();
    void AnimateIdle();
    void AnimateLostCombo();

    Signal<Ref<Node>> onGotComboX3;
    Signal<Ref<Node>, Ref<BaseBallView>> onGotComboX5;

    Ref<Node> boosterPointTransform;
    Ref<Node> lockContainer;
    Ref<Text> lockLevelText;
    Ref<Node> loadingEffectGameObject;
    Ref<SpriteRenderer> topBubbleSpriteRenderer;
    Sprite normalBubbleSprite;
    Sprite grayBubbleSprite;

    std::string idleAnimation = "idle";
    std::string boringAnimation = "boring";
    std::string comboX3Animation = "combo_x3";
    std::string lostComboX3Animation = "lost_x3";
    std::string idleX3Animation = "idle_x3";
    std::string comboX4Animation = "combo_x4";
    std::string lostComboX4Animation = "lost_x4";
    std::string idleX4Animation = "idle_x4";
    std::string comboX5Animation = "combo_x5";
    std::string lostComboX5Animation = "lost_x5";
    std::string idleX5Animation = "idle_x5";
    std::string zeroToX5Animation = "zero_to_x5";
    std::string x3ToX5Animation = "x3_to_x5";
    std::string rewardComboAnimation = "reward";
    // Seconds of idling before it gets bored.
    float minimumDelay = 15;
    float maximumDelay = 30;

private:
    Routine DoIdle();
    Routine DoComboX5(std::string clip, Action onStartReward);
    Routine DoLostCombo();

    State m_state = State::IDLE;
    Ref<BaseBallView> m_loadedBooster;
    int m_currentCombo = 0;
};

// The bar across the top of a level: the target and its count, the score, and the three stars on the way.
#pragma once

#include "board/model/ball_type.h"
#include "core/base_behaviour.h"
#include "engine/render/sprite.h"

#include <memory>
#include <vector>

class GUICustomMarkProgress;
class LevelData;

class BoardStatusBar : public BaseBehaviour {
public:
    // In canvas units.
    static constexpr float kHeight = 112;

    static BoardStatusBar& Build(Node& parent);

    void Configure(std::shared_ptr<LevelData> levelData);
    void Reset();

    void UpdateScore(float score);
    void UpdateTargetProgress(int currentTargetProgress);
    void HandleProgressPassMark(int markIndex);
    void AnimateEarnStar(int starIndex);

    // All positions are in the world.
    void ShowFlyingTargetIcon(BallType ballType, Vec2 startPos);
    void ShowFlyingStar(Vec2 startPos, const Image& targetImage, Action onComplete);
    static void ShowFlyingIcon(Sprite iconSprite, Vec2 startPos, const Image& targetImage, bool enableStarEffect,
                               Action onComplete);
    static void ShowFlyingStarParticle(Vec2 position);

    static float PixelToUnits(float pixels);
    static Sprite GetIconSpriteByBallType(BallType ballType);

    Ref<Text> scoreLabel;
    std::vector<Ref<Image>> starImages;
    Ref<Image> targetIcon;
    Ref<Text> targetAmountLabel;
    Sprite starSprite;

private:
    Ref<GUICustomMarkProgress> m_customProgress;
    std::shared_ptr<LevelData> m_levelData;
};

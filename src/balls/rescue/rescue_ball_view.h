// The coloured balls that hold a creature, which is freed whether its ball pops or drops.
#pragma once

#include "balls/character_ball_view.h"
#include "balls/rescue/rescue_character.h"

class RescueBallView : public CharacterBallView<RescueCharacter> {
public:
    void ConfigureTexture() override;
    void Pop(int score, DamageType damageType, Action onFinishPopping) override;
    void Drop(float toPositionY, float maxDuration, int score, Action onComplete) override;
    void SpawnRescueCharacter();

protected:
    explicit RescueBallView(float releaseOffsetY) : m_releaseOffsetY(releaseOffsetY) {}

private:
    float m_releaseOffsetY;
};

class QuestMatchingRescueBallView : public RescueBallView {
public:
    // A freed Flumo hangs this far below its position, from the leaf on which it floats down.
    static constexpr float kReleaseOffsetY = 4;

    QuestMatchingRescueBallView() : RescueBallView(kReleaseOffsetY) {}
};

class QuestSquirrelBallView : public RescueBallView {
public:
    QuestSquirrelBallView() : RescueBallView(0) {}
};

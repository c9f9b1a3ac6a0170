/*
 * Places the worm in its bubble, listens for its hits on the bubble and sends it flying when cut
 * loose.
 */
#include "balls/quest/quest_rescue_ball_view.h"

namespace {

constexpr Vec2 kShakeStrength{0.2f, 0};
constexpr float kShakeSeconds = 0.3f;
constexpr int kShakeVibrato = 3;

} // namespace

void QuestRescueBallView::ConfigureTexture() {
    BubbleBallView::ConfigureTexture();
    // The worm stands on the bottom of its bubble.
    Node& worm = character->GetNode();
    // Moves the worm down by half a cell from its present place: 0.5 for a cell 1 wide.
    worm.SetLocalPosition(worm.LocalPosition() - Vec2{0, CellWidth() / 2});
    character->onHitBubble.Connect(this, [this] { HandleOnHitBubble(); });
}

void QuestRescueBallView::Drop(float /*toPositionY*/, float /*maxDuration*/, int /*score*/, Action /*onComplete*/) {
    character->AnimateFlyAway();
    FlyAway();
}

void QuestRescueBallView::ShakeBubble() {
    // The strength has no vertical part, so the bubble shakes only sideways.
    Tween::ShakePosition(bubbleAnimation->GetNode(), kShakeStrength, kShakeSeconds, kShakeVibrato);
}

/*
 * Keeps the bag's touch area in step with its animation. Build puts the collider on the tagged
 * node and the skeleton on a child below it, and every change of state goes through SetState,
 * which also switches the collider. Configure must run before the first appearance, as it sets up
 * the skin and hides the figure.
 */
#include "characters/more_balls_bag_controller.h"

#include "characters/more_balls_bag_animation.h"
#include "core/tag_manager.h"
#include "engine/physics/collider.h"
#include "engine/skeleton/skeleton.h"

namespace {
// In front of the mascot's paw.
constexpr int kSortingOrder = 7;
constexpr Vec2 kTouchArea{2.1f, 2.1f};
} // namespace

MoreBallsBagController& MoreBallsBagController::Build(Node& parent) {
    Node& node = parent.AddChild("more_moves").SetTag(TagManager::BUY_10_MOVE);
    auto& bag = node.Add<MoreBallsBagController>();
    bag.bagCollider = node.Add<Engine::BoxCollider>(kTouchArea);

    Node& figure = node.AddChild("Bag").At(0, -0.85f);
    bag.bagAnimation = figure.Add<MoreBallsBagAnimation>();
    bag.bagAnimation->characterAnimation = figure.Add<Skeleton>("more_balls_bag", kSortingOrder);
    return bag;
}

void MoreBallsBagController::Configure() {
    SetState(BagState::DISAPPEAR);
    bagAnimation->Configure("default");
}

void MoreBallsBagController::AnimateAppear() {
    SetState(BagState::IDLE);
    bagAnimation->AnimateAppear();
}

void MoreBallsBagController::AnimateDisappear() {
    // Tapping ends at once, while the figure stays visible until its clip is over.
    SetState(BagState::DISAPPEAR);
    bagAnimation->AnimateDisappear();
}

void MoreBallsBagController::SetState(BagState state) {
    m_state = state;
    bagCollider->SetEnabled(state == BagState::IDLE);
}

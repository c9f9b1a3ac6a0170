/*
 * Walks a character with a bag in from the right, lets him idle where he can be tapped, and walks
 * him off to the left, happy or sad. The state decides which entries are allowed and which exit is
 * played, tweens move the node, and routines chain the clips. MoveIn and MoveOut both halt what is
 * running first, so an entry and an exit never move him together.
 */
#include "characters/worm_with_bag_character.h"

#include "engine/physics/collider.h"
#include "engine/skeleton/skeleton.h"

namespace {
constexpr int kSortingOrder = 7;
// Added to basePosition, so he covers 8 units in 4 s, or 2 units a second.
constexpr Vec2 kEntryOffset{8, 0};
constexpr float kEntrySeconds = 4;
constexpr float kExitX = -15;
constexpr float kHappyExitSeconds = 12;
constexpr float kSadExitSeconds = 15;
} // namespace

WormWithBagCharacter& WormWithBagCharacter::Build(Node& parent) {
    Node& node = parent.AddChild("Worm With Bag");
    auto& worm = node.Add<WormWithBagCharacter>();
    worm.characterAnimation = node.Add<Skeleton>("worm_with_bag", kSortingOrder);
    worm.characterCollider = node.Add<Engine::BoxCollider>(Vec2{2.4f, 2});
    // Raises the box by half its height, so that it spans 0 to 2 above the node's origin.
    worm.characterCollider->SetOffset({0, 1});
    return worm;
}

void WormWithBagCharacter::Configure() {
    ConfigureDisplay(false);
    characterCollider->SetEnabled(false);
    m_state = WormAndBagState::NONE;
}

void WormWithBagCharacter::ConfigureDisplay(bool canBeDisplayed) {
    characterAnimation->SetVisible(canBeDisplayed);
}

void WormWithBagCharacter::MoveIn() {
    // A level won before he ever came in keeps him away until Configure resets the state.
    if (m_state == WormAndBagState::WON)
        return;
    Halt();
    m_state = WormAndBagState::MOVING_IN;
    AnimateMoveIn();
    ConfigureDisplay(true);
    GetNode().SetLocalPosition(basePosition + kEntryOffset);
    // The collider is enabled only through this callback, so he cannot be tapped while still
    // walking in.
    Tween::LocalMoveX(GetNode(), basePosition.x, kEntrySeconds).OnComplete(this, [this] { AnimateIdle(); });
}

void WormWithBagCharacter::AnimateMoveIn() {
    PlayLooping(moveInAnimation);
}

void WormWithBagCharacter::AnimateIdle() {
    m_state = WormAndBagState::IDLE;
    characterCollider->SetEnabled(true);
    StartRoutine(DoPlayThenLoop(moveToIdleAnimation, idleAnimation));
}

void WormWithBagCharacter::OnWinning() {
    // Any state but NONE sends him off happily; otherwise there is nobody to walk out, and WON is
    // recorded to block a late entry.
    if (m_state != WormAndBagState::NONE) {
        MoveOutAfterBuying();
        return;
    }
    Halt();
    m_state = WormAndBagState::WON;
}

void WormWithBagCharacter::OnLosing() {
    // Set before MoveOut, because DoMoveOut reads the state to choose the clips and the pace.
    m_state = WormAndBagState::MOVING_OUT_LOSING;
    MoveOut();
}

void WormWithBagCharacter::MoveOutAfterBuying() {
    m_state = WormAndBagState::MOVING_OUT_WINNING;
    MoveOut();
}

void WormWithBagCharacter::MoveOut() {
    // An unfinished entry would otherwise end by making him idle and tappable on his way out.
    Halt();
    characterCollider->SetEnabled(false);
    StartRoutine(DoMoveOut());
}

void WormWithBagCharacter::Halt() {
    StopAllRoutines();
    // Routines and tweens are separate, so stopping one kind would leave the other running.
    Tween::KillAll(GetNode());
}

Routine WormWithBagCharacter::DoMoveOut() {
    // Read once at the start, so the clips and the walking time agree to the end.
    const bool isHappy = m_state == WormAndBagState::MOVING_OUT_WINNING;
    co_await PlayOnce(isHappy ? idleToHappyAnimation : idleToSadAnimation);
    PlayLooping(isHappy ? happyAndWalkAnimation : sadAndWalkAnimation);
    co_await Tween::LocalMoveX(GetNode(), kExitX, isHappy ? kHappyExitSeconds : kSadExitSeconds);
    ConfigureDisplay(false);
    // Back to NONE, from which MoveIn may bring him in again.
    m_state = WormAndBagState::NONE;
}

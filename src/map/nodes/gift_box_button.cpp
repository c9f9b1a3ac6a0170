/*
 * Takes a gift box from pool to node and back, and answers taps on it. Configure claims the box
 * for a level and resets it to IDLE; AnimateFalling then drops it through ANIMATING to ANIMATED,
 * and BackToQueue frees it for another level. IsUsed tells the pool's owner which boxes are free.
 */
#include "map/nodes/gift_box_button.h"

#include "core/array_extensions.h"
#include "core/remote_config/remote_config_manager.h"
#include "engine/physics/collider.h"
#include "engine/skeleton/skeleton.h"
#include "events/event_remote_configures.h"
#include "events/popups/unlock_level_rewared_popup.h"
#include "map/camera/button_click_checker.h"
#include "map/hud/popup_queue.h"
#include "map/nodes/map_avatar.h"
#include "map/nodes/node_pool.h"

namespace {

constexpr float kFallSeconds = 0.5f;
constexpr float kFallHeight = 5;
constexpr float kFallStartScale = 3;

} // namespace

void GiftBoxButton::Build(Node& root) {
    root.SetLayer(ButtonClickChecker::GiftBoxBtnLayer).Add<Engine::BoxCollider>(Vec2{3, 3}).SetOffset({0.4f, 0.6f});
    root.Add<GiftBoxButton>().characterAnimation = root.Add<Skeleton>("map_gift_box", MapOrder::kGiftBox);
}

void GiftBoxButton::Configure(int levelId) {
    m_levelId = levelId;
    m_isUsed = true;
    m_canSelect = true;
    m_animationState = AnimationState::IDLE;
}

// Routine and tweens are stopped first, or a fall cut short would go on moving the parked box.
// Scale is left as it is, since the next AddGiftBox sets it anew.
void GiftBoxButton::BackToQueue() {
    StopAllRoutines();
    Tween::KillAll(GetNode());
    GetNode().SetParent(nullptr).SetPosition(NodePool::kParked);
    m_isUsed = false;
}

void GiftBoxButton::AnimateIdle() {
    characterAnimation->Play(idleAnimation, true);
}

void GiftBoxButton::AnimateFalling() {
    StartRoutine(DoAnimateFalling());
}

Routine GiftBoxButton::DoAnimateFalling() {
    m_animationState = AnimationState::ANIMATING;
    // In the node's own space, since that node may be in the middle of its jump.
    const Vec2 place = GetNode().LocalPosition();
    const Vec2 scale = GetNode().LocalScale();
    // Rest place and scale are already saved, so the box can be moved off them: at a scale of 0.3
    // it starts at 0.9, 5 world units up, and both tweens bring it back in 0.5 s.
    GetNode().SetLocalScale(scale * kFallStartScale).SetPosition(GetNode().Position() + Vec2{0, kFallHeight});
    Tween::Scale(GetNode(), scale, kFallSeconds);
    Tween::LocalMove(GetNode(), place, kFallSeconds);
    characterAnimation->Play(fallingAnimation, true);
    co_await Seconds{kFallSeconds};

    co_await Seconds{characterAnimation->Play(landAnimation)};
    m_animationState = AnimationState::ANIMATED;
    AnimateIdle();
}

void GiftBoxButton::OnClickBox() {
    if (!m_canSelect)
        return;
    const EventRemoteConfigures& events = RemoteConfigManager::Instance().EventConfigures();
    const EventInstance instance = events.GetUnlockLevelEventAttribute();
    if (!instance) {
        Popups().Hide();
        return;
    }
    // Stays empty when the event has no data or no milestone whose time equals this level; the
    // popup still opens, with an empty list.
    std::vector<EventRewardData> rewards;
    if (const EventRemoteData* event = events.GetEventByAttribute(instance))
        if (const auto* milestone = ArrayExtensions::FindBy(event->conditions, &EventConditionData::time, m_levelId))
            rewards = milestone->rewards;
    Popups().GetScreenByName<UnlockLevel_Rewared_Popup>(Const::POPUP_UNLOCK_REWARDED).Configure(rewards);
    Popups().Show(Const::POPUP_UNLOCK_REWARDED);
}

/*
 * Builds the map's icons from the parts of a MapIcon and switches them between three states. Both
 * public builders go through Build and then set only the animation names in which their icons
 * differ. Configure picks the animation, then either writes the message or starts the countdown,
 * which was handed the same label.
 */
#include "economy/widgets/gui_special_event_icon.h"

#include "core/logger.h"
#include "core/remote_config/remote_config_manager.h"
#include "core/utils.h"
#include "economy/money_tree/money_tree_configures.h"
#include "economy/savings_notices.h"
#include "economy/widgets/economy_kit.h"
#include "engine/skeleton/skeleton.h"
#include "events/widgets/event_countdown.h"

GUISpecialEventIcon& GUISpecialEventIcon::Build(Node& column, const std::string& skeleton) {
    const EconomyKit::MapIcon parts = EconomyKit::AddMapIcon(column, skeleton);
    // Configure does not switch the slot on, so the caller has to activate it.
    auto& icon = parts.slot.SetActive(false).Add<GUISpecialEventIcon>();
    icon.button = parts.button;
    icon.iconAnimation = EconomyKit::Figure(parts.window, skeleton, {0, 6}, 0.28f);
    icon.messageText = parts.label;
    icon.m_countdown = parts.label.GetNode().Add<EventCountdown>(parts.label);
    icon.noticeObject = Kit::Badge(parts.button.GetNode(), "!", {42, 48}, Kit::Tone::Red, 38).node;
    return icon;
}

GUISpecialEventIcon& GUISpecialEventIcon::BuildPiggyBank(Node& column) {
    GUISpecialEventIcon& icon = Build(column, "piggy_bank");
    icon.reachGoalAnimation = "full";
    return icon;
}

GUISpecialEventIcon& GUISpecialEventIcon::BuildMoneyTree(Node& column) {
    GUISpecialEventIcon& icon = Build(column, "money_tree");
    icon.reachGoalAnimation = "ripe";
    icon.waitingAnimation = "bare";
    return icon;
}

void GUISpecialEventIcon::Configure(State state, const std::string& message, double duration) {
    // A countdown left from an earlier WAITING would otherwise go on beside the new message, or
    // beside a second countdown.
    m_countdown->StopAllRoutines();
    noticeObject->SetActive(state == State::REACH_GOAL);
    if (state == State::WAITING) {
        iconAnimation->Play(waitingAnimation, true);
        AnimateTimeCount(duration);
    } else {
        iconAnimation->Play(state == State::REACH_GOAL ? reachGoalAnimation : normalAnimation, true);
        messageText->SetText(message);
    }
}

void GUISpecialEventIcon::AnimateTimeCount(double duration) {
    Logger::d("Time Duration: {}", duration);
    // The callback captures nothing, so it does not depend on the icon. It configures the money
    // tree before it sends the notice, so listeners find the new state.
    m_countdown->Run(Zorvik::Utils::GetTimeUTCInSecond(), duration, [] {
        RemoteConfigManager::Instance().MoneyTree().Configure();
        SavingsNotices::Get().onMoneyTreeChanged();
    });
}

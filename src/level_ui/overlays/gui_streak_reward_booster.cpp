/*
 * Presents a list of rewards on a single banner, one at a time. Configure hides the banner and
 * starts a routine that refills the same three widgets for each reward, and calls back after the
 * last.
 */
#include "level_ui/overlays/gui_streak_reward_booster.h"

#include "economy/rewards/rewarded_item_configures.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/text.h"
#include "level_ui/overlays/prize_banner.h"
#include "ui/kit/palette.h"

#include <fmt/format.h>

namespace {

// Equals the length of the sequence in DoShow, 0.7 + 0.3 + 0.2. If it were shorter, the next
// reward would replace the texts while the banner is still visible.
constexpr float kSecondsPerReward = 1.2f;

} // namespace

void GUIStreakRewardBooster::Build(Node& root) {
    const PrizeBanner banner = PrizeBanner::Build(root);
    auto& reward = root.Add<GUIStreakRewardBooster>();
    reward.boosterSpriteRenderer = banner.icon;
    reward.message = banner.message;
    reward.amount = PrizeBanner::AddText(root, {2.6f, 0.9f}, 140, Kit::Palette::kGold, Kit::Palette::kOutline);
}

void GUIStreakRewardBooster::Configure(std::vector<EventRewardData> rewards, Action onComplete) {
    GetNode().SetLocalScale(0);
    StartRoutine(DoShow(std::move(rewards), std::move(onComplete)));
}

// The list is taken by value because the routine outlives the call to Configure; it must own what
// it reads after each wait. With an empty list, onComplete runs without any wait.
Routine GUIStreakRewardBooster::DoShow(std::vector<EventRewardData> rewards, Action onComplete) {
    for (const EventRewardData& reward : rewards) {
        const RewardedItemField& row = RewardedItemConfigures::Get().GetRewardedItemByType(reward.name);
        message->SetText(row.name);
        amount->SetText(fmt::format("x{}", reward.amount));
        boosterSpriteRenderer->SetSprite(row.icon);

        Tween::Sequence(this)
            .Append(Tween::Scale(GetNode(), 1, 0.7f).SetEase(Ease::OutElastic))
            .AppendInterval(0.3f)
            .Append(Tween::Scale(GetNode(), 0, 0.2f));
        co_await Seconds{kSecondsPerReward};
    }
    Invoke(onComplete);
}

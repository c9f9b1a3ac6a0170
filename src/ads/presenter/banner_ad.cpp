/*
 * Builds a hidden strip along the bottom of its parent and, once enabled, swaps its icon and text
 * for the next tip every 30 seconds. A click reports to the ads service and then goes through
 * OnEnable too, so the tip loop restarts: a new tip comes at once and has its full 30 seconds.
 */
#include "ads/presenter/banner_ad.h"

#include "ads/ads_consts.h"
#include "ads/presenter/ad_tips.h"
#include "platform/ads/ads.h"
#include "platform/localization.h"
#include "ui/kit/kit.h"

namespace {

constexpr float kSecondsPerTip = 30;
constexpr float kSkirtHeight = 300;
constexpr Color kSkirtColor = Color::Hex(0x6f3b1b);

} // namespace

BannerAd& BannerAd::Build(Node& parent) {
    Node& node = parent.AddChild("banner").SetActive(false);
    node.SetAnchors(Anchor::kBottomLeft, Anchor::kBottomRight).SetPivot(Anchor::kBottom);
    node.SetSizeDelta({0, AdsConsts::kBannerHeight}).Add<Image>("ads/banner");

    // Fills what a device keeps free below the safe area.
    Node& skirt = node.AddChild("Skirt").SetAnchors(Anchor::kBottomLeft, Anchor::kBottomRight).SetPivot(Anchor::kTop);
    skirt.SetSizeDelta({0, kSkirtHeight}).Add<Image>(kSkirtColor).SetRaycastTarget(false);

    BannerAd& banner = node.Add<BannerAd>();
    Kit::Icon(node, "ui/flumo_head", {-310, -1}, 52);
    banner.m_text = Kit::Label(node, "", {0, -2}, 26, 540);
    banner.m_icon = Kit::Icon(node, "", {310, -2}, 42);
    node.Add<Button>().onClick.Connect(&banner, [&banner] {
        Platform::GetAds().Click();
        banner.OnEnable();
    });
    return banner;
}

void BannerAd::OnEnable() {
    // Without this, each click would leave one more loop running, and the tips would change ever
    // faster.
    StopAllRoutines();
    StartRoutine(DoShowTips());
}

Routine BannerAd::DoShowTips() {
    while (true) {
        const AdTip& tip = AdTip::Next();
        m_icon->SetSprite(tip.icon);
        m_text->SetText(Platform::Translate(tip.bannerTerm));
        co_await Seconds{kSecondsPerTip};
    }
}

/*
 * Compares the networks' state with what is drawn in each LateUpdate: the banner is switched on or
 * off, and the full-screen view is dismissed or built.
 */
#include "ads/presenter/ad_presenter.h"

#include "ads/presenter/banner_ad.h"
#include "ads/presenter/full_screen_ad.h"
#include "platform/ads/ads.h"
#include "ui/kit/containers.h"

namespace {

constexpr int kAboveEverything = 30000;

} // namespace

AdPresenter& AdPresenter::Build(Node& parent) {
    Node& node = parent.AddChild("Ads Canvas");
    AdPresenter& presenter = node.Add<AdPresenter>();
    presenter.m_banner = BannerAd::Build(Kit::SceneCanvas(node, kAboveEverything));
    return presenter;
}

void AdPresenter::LateUpdate() {
    const Platform::Ads& ads = Platform::GetAds();
    m_banner->GetNode().SetActive(ads.IsBannerShown() && !ads.HoldsFocus());

    // Without this the view would be rebuilt every frame. Only a change of format, including to or
    // from none, goes further.
    if (ads.FullScreenAd() == m_fullScreenFormat)
        return;
    if (m_fullScreenFormat)
        m_fullScreen->Dismiss();
    m_fullScreenFormat = ads.FullScreenAd();
    if (m_fullScreenFormat)
        m_fullScreen = FullScreenAd::Build(GetNode(), m_fullScreenFormat == Platform::AdFormat::RewardedVideo);
}

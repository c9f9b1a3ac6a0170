// Wraps the network "marvo" for the ads manager: banner, interstitial and rewarded video.
#pragma once

#include "ads/networks/ad_adapter.h"

class MarvoManager : public AdAdapter {
public:
    void Init();

    // A request for an ad that is loaded already is answered at once.
    void RequestBanner(OnLoaded callback = {});
    void RequestInterstitial(OnLoaded callback = {});
    void RequestVideoRewarded(OnLoaded callback = {});

    bool IsBannerLoaded() const { return m_bannerLoaded && m_bannerView; }
    bool IsInterstitialLoaded() const { return m_interstitial && m_interstitial->IsLoaded(); }
    bool IsVideoLoaded() const { return m_rewardBasedVideo && m_rewardBasedVideo->IsLoaded(); }

    void ShowBanner();
    // The banner stays loaded.
    void HideBanner();
    void ShowInterstitial();
    void ShowRewardedVideo();

private:
    AdPointer m_bannerView;
    AdPointer m_interstitial;
    AdPointer m_rewardBasedVideo;
    bool m_bannerLoaded = false;
    bool m_hasRewarded = false;
    OnLoaded m_onBannerLoaded;
    OnLoaded m_onInterstitialLoaded;
    OnLoaded m_onVideoRewardedLoaded;
};

// Wraps the network "fenwa" for the ads manager: banner and interstitial. An ad that was shown no longer counts as
// loaded.
#pragma once

#include "ads/networks/ad_adapter.h"

class FenwaManager : public AdAdapter {
public:
    void Init();

    // A request for an ad that is loaded already is answered at once.
    void RequestBanner(OnLoaded callback = {});
    void RequestInterstitial(OnLoaded callback = {});

    bool IsBannerLoaded() const { return m_isBannerLoaded && m_bannerAdView; }
    bool IsInterstitialAvailable() const { return m_isInterstitialLoaded && m_interstitialAd->IsLoaded(); }

    void ShowBanner();
    void HideBanner() { m_bannerAdView.reset(); }
    void ShowInterstitial();

private:
    void HandleInterstitialClosed();

    std::string m_bannerId;
    std::string m_interstitialId;
    AdPointer m_bannerAdView;
    bool m_isBannerLoaded = false;
    AdPointer m_interstitialAd;
    bool m_isInterstitialLoaded = false;
    bool m_interstitialDidClose = false;
    OnLoaded m_onBannerLoaded;
    OnLoaded m_onInterstitialLoaded;
};

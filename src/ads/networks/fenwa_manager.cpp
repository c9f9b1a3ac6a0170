/*
 * Creates a new Fenwa ad for each request that finds none ready, and passes its outcome to the
 * latest callback. Showing an ad clears its loaded flag, so the next request replaces it. An
 * interstitial that closes, or fails to show, is reported to the manager, which then requests
 * another.
 */
#include "ads/networks/fenwa_manager.h"

#include "engine/core/log.h"
#include "platform/ads/ads.h"
#include "platform/build_settings.h"

using Platform::AdFormat;

void FenwaManager::Init() {
    const Platform::BuildSettings::AdUnits& units = Platform::GetBuildSettings().fenwaAndroid;
    m_isBannerLoaded = false;
    m_bannerId = units.banner;
    m_interstitialId = units.interstitial;
}

void FenwaManager::RequestBanner(OnLoaded callback) {
    // The load handler reads this member when the answer arrives, so a newer request's callback
    // takes the place of an older one.
    m_onBannerLoaded = std::move(callback);
    if (IsBannerLoaded()) {
        Invoke(m_onBannerLoaded, true);
        return;
    }
    m_isBannerLoaded = false;
    m_bannerAdView = Platform::GetAds().Fenwa().CreateAd(AdFormat::Banner, m_bannerId);
    Subscribe(*m_bannerAdView, "Fenwa banner", [this](bool loaded) {
        m_isBannerLoaded = loaded;
        Invoke(m_onBannerLoaded, loaded);
    });
    m_bannerAdView->Load();
}

void FenwaManager::ShowBanner() {
    if (!IsBannerLoaded())
        return;
    m_bannerAdView->Show();
    m_isBannerLoaded = false;
}

void FenwaManager::RequestInterstitial(OnLoaded callback) {
    m_onInterstitialLoaded = std::move(callback);
    if (IsInterstitialAvailable()) {
        Invoke(m_onInterstitialLoaded, true);
        return;
    }
    m_interstitialAd = Platform::GetAds().Fenwa().CreateAd(AdFormat::Interstitial, m_interstitialId);
    Subscribe(*m_interstitialAd, "Fenwa interstitial", [this](bool loaded) {
        m_isInterstitialLoaded = loaded;
        // Re-arms the closing report for the new ad. Only a successful load does so.
        if (loaded)
            m_interstitialDidClose = false;
        Invoke(m_onInterstitialLoaded, loaded);
    });
    m_interstitialAd->onClosed = [this] { HandleInterstitialClosed(); };
    m_interstitialAd->onFailedToShow = [this] {
        // A failure that follows a close belongs to an ad already reported, and a second report
        // would raise onClosedInterstitial twice.
        if (m_interstitialDidClose)
            return;
        Engine::Log::Debug("The Fenwa interstitial ended without closing; the game should resume");
        HandleInterstitialClosed();
    };
    m_interstitialAd->Load();
}

void FenwaManager::HandleInterstitialClosed() {
    m_adsManager->HandleOnClosedInterstitial(AdsConsts::NETWORK_FENWA);
    m_interstitialDidClose = true;
}

void FenwaManager::ShowInterstitial() {
    if (!m_isInterstitialLoaded) {
        Engine::Log::Error("The Fenwa interstitial is not loaded");
        return;
    }
    m_interstitialAd->Show();
    // IsInterstitialAvailable is false from here on, so the request after closing creates a new
    // ad.
    m_isInterstitialLoaded = false;
}

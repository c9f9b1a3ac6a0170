/*
 * Keeps one Marvo video object for the whole run of the adapter, but creates banners and
 * interstitials anew when a request finds none loaded. Init must come first, since it creates the
 * video and wires its events. A video ends in either RewardedVideoCompleted or
 * RewardedVideoSkipped, and m_hasRewarded decides whether the closing event still has something to
 * report.
 */
#include "ads/networks/marvo_manager.h"

#include "engine/core/log.h"
#include "platform/ads/ads.h"
#include "platform/build_settings.h"

using Platform::AdFormat;

namespace {

Platform::AdNetwork& Network() {
    return Platform::GetAds().Marvo();
}

const Platform::BuildSettings::AdUnits& Units() {
    return Platform::GetBuildSettings().marvoAndroid;
}

} // namespace

void MarvoManager::Init() {
    Engine::Log::Debug("Initializing Marvo");
    Network().Initialize(Platform::GetBuildSettings().marvoAppId);

    m_rewardBasedVideo = Network().CreateAd(AdFormat::RewardedVideo, Units().rewardedVideo);
    Subscribe(*m_rewardBasedVideo, "Marvo video", [this](bool loaded) { Invoke(m_onVideoRewardedLoaded, loaded); });
    // Set after Subscribe, whose click handler it replaces: a click on the video is only logged
    // and does not change the current screen type.
    m_rewardBasedVideo->onClicked = [] { Engine::Log::Debug("Marvo video clicked"); };
    m_rewardBasedVideo->onRewarded = [this] {
        m_adsManager->RewardedVideoCompleted(AdsConsts::NETWORK_MARVO);
        // Set after the report, because the report requests the next video and that request may
        // clear the flag. The closing event then finds it true and stays silent.
        m_hasRewarded = true;
    };
    // Closing without a reward reports a skip, and so does a failure to show. After a reward the
    // same event reports nothing, so SUCCEED is not overwritten by SKIP.
    m_rewardBasedVideo->onClosed = m_rewardBasedVideo->onFailedToShow = [this] {
        if (!m_hasRewarded)
            m_adsManager->RewardedVideoSkipped();
    };
}

void MarvoManager::RequestVideoRewarded(OnLoaded callback) {
    m_onVideoRewardedLoaded = std::move(callback);
    if (IsVideoLoaded()) {
        Invoke(m_onVideoRewardedLoaded, true);
    } else if (m_rewardBasedVideo) {
        m_hasRewarded = false;
        m_rewardBasedVideo->Load();
    }
}

void MarvoManager::ShowRewardedVideo() {
    if (!IsVideoLoaded())
        return;
    // The last reward set this after it had requested this very video.
    m_hasRewarded = false;
    m_rewardBasedVideo->Show();
}

void MarvoManager::RequestBanner(OnLoaded callback) {
    Engine::Log::Debug("Requesting Marvo Banner");
    m_onBannerLoaded = std::move(callback);
    if (IsBannerLoaded()) {
        Invoke(m_onBannerLoaded, true);
        return;
    }
    m_bannerLoaded = false;
    m_bannerView = Network().CreateAd(AdFormat::Banner, Units().banner);
    Subscribe(*m_bannerView, "Marvo banner", [this](bool loaded) {
        m_bannerLoaded = loaded;
        Invoke(m_onBannerLoaded, loaded);
    });
    // Closing only hides the view. It still counts as loaded, so a later ShowBanner can use it
    // without a new request.
    m_bannerView->onClosed = [this] { HideBanner(); };
    m_bannerView->Load();
}

void MarvoManager::ShowBanner() {
    if (IsBannerLoaded())
        m_bannerView->Show();
}

void MarvoManager::HideBanner() {
    if (m_bannerView)
        m_bannerView->Hide();
}

void MarvoManager::RequestInterstitial(OnLoaded callback) {
    m_onInterstitialLoaded = std::move(callback);
    if (IsInterstitialLoaded()) {
        Invoke(m_onInterstitialLoaded, true);
        return;
    }
    m_interstitial = Network().CreateAd(AdFormat::Interstitial, Units().interstitial);
    Subscribe(*m_interstitial, "Marvo interstitial", [this](bool loaded) { Invoke(m_onInterstitialLoaded, loaded); });
    // One that failed to show is used up like one that closed, and only a close has the manager load the next.
    m_interstitial->onClosed = m_interstitial->onFailedToShow = [this] {
        m_adsManager->HandleOnClosedInterstitial("Marvo");
        // Comes after the report, and leaves IsInterstitialLoaded false until the manager's
        // delayed request has loaded another.
        m_interstitial.reset();
    };
    m_interstitial->Load();
}

void MarvoManager::ShowInterstitial() {
    if (IsInterstitialLoaded())
        m_interstitial->Show();
}

// The game's one ads service. Screens ask for an ad by placement name; the remote configuration says what kind of ad
// that is and which networks to try for it. Use it only after RemoteConfigManager has initialised.
#pragma once

#include "ads/ads_consts.h"
#include "core/base_behaviour.h"

#include <cstdint>
#include <functional>
#include <string>

class FenwaManager;
class KestroAds;
class MarvoManager;
struct RemoteAdsData;

class AdsManager_All : public BaseBehaviour {
public:
    using OnLoadedAds = std::function<void(bool loaded)>;

    // The manager with its three adapters and the presenter that draws the ads. It survives scene loads.
    static constexpr const char* kTemplatePath = "Prefabs/Ads Manager";

    // Empty until the manager has been created.
    static Ref<AdsManager_All> Instance();

    void Initialize();
    void RequestAdsByPriority(const std::string& type, OnLoadedAds onLoadedAds = {});
    bool IsAdsLoadedByScreen(const std::string& screen) const;
    void ShowAdsByScreen(const std::string& screen);
    void ShowBanner();
    void HideBanner();

    // What the adapters report.
    void RewardedVideoCompleted(const std::string& networkName);
    // Also for a video that failed to show.
    void RewardedVideoSkipped();
    void HandleOnClosedInterstitial(const std::string& network);
    void HandleOnAdsClicked();

    // Raised once for each rewarded video asked for, never inside ShowAdsByScreen, with false when it was skipped or
    // could not be shown. Connect right after that call; a listener disconnects itself first.
    Signal<bool> onWatchVideoReward;
    Signal<> onClosedInterstitial;

    void Awake() override;
    void Update() override;

private:
    enum class WatchVideoRewardState { SUCCEED, SKIP, NONE };

    Routine DoRequestAdsByPriority(RemoteAdsData data, OnLoadedAds onLoadedAds);
    Routine WaitThenRequestInterstitial();
    void RequestAds(const std::string& type, const std::string& network, OnLoadedAds callback);
    bool* RequestingFlag(const std::string& type);

    bool IsReadyOn(const std::string& network, const std::string& type) const;
    const std::string* FirstReadyNetwork(const RemoteAdsData& data) const;
    void ShowOn(const std::string& network, const std::string& type);
    void RefuseRewardedVideo();
    void HandleShowInterstitialEvents();
    void HandleShowRewardVideoEvents();
    void LogAdsToSorrel(const std::string& screen, const std::string& network);

    Ref<MarvoManager> m_marvo;
    Ref<KestroAds> m_kestroAds;
    Ref<FenwaManager> m_fenwaAds;
    bool m_requestingBanner = false;
    bool m_requestingInterstitial = false;
    bool m_requestingVideoReward = false;
    std::string m_currentScreen;
    WatchVideoRewardState m_watchVideoRewardState = WatchVideoRewardState::NONE;
    bool m_showingVideoReward = false;
    std::uint64_t m_firstResultFrame = 0;
};

void RegisterAdsTemplates();

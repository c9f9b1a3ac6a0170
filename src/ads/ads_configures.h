// The remote "ad_config" text as records: which ad serves which placement, and from which networks.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct RemoteAdsData {
    bool CheckIfCanShowAdsAtLevel(int levelIndex) const;

    // "banner", "interstitial" or "rewarded".
    std::string type;
    std::vector<int> ignoreLevels;
    std::vector<std::string> screens;
    // Network ids in the order in which they are tried.
    std::vector<std::string> networkPriority;
    // How many passes over the networks one load makes.
    int loopLimit = 0;
};

// Each query gives the first record that fits, or null.
struct AdsConfigures {
    const RemoteAdsData* GetAdsDataByType(std::string_view type) const;
    const RemoteAdsData* GetAdsDataByScreen(std::string_view screenName) const;
    const RemoteAdsData* GetBannerAdsData() const;
    const RemoteAdsData* GetInterstitialAdsData() const;
    const RemoteAdsData* GetVideoRewardedAdsData() const;

    std::vector<RemoteAdsData> configures;
};

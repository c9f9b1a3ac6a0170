#include "ads/ads_configures.h"

#include "ads/ads_consts.h"

#include <algorithm>

bool RemoteAdsData::CheckIfCanShowAdsAtLevel(int levelIndex) const {
    return std::ranges::find(ignoreLevels, levelIndex) == ignoreLevels.end();
}

const RemoteAdsData* AdsConfigures::GetAdsDataByType(std::string_view type) const {
    const auto found = std::ranges::find(configures, type, &RemoteAdsData::type);
    return found == configures.end() ? nullptr : &*found;
}

const RemoteAdsData* AdsConfigures::GetAdsDataByScreen(std::string_view screenName) const {
    for (const RemoteAdsData& data : configures) {
        if (std::ranges::find(data.screens, screenName) != data.screens.end())
            return &data;
    }
    return nullptr;
}

const RemoteAdsData* AdsConfigures::GetBannerAdsData() const {
    return GetAdsDataByType(AdsConsts::TYPE_BANNER);
}

const RemoteAdsData* AdsConfigures::GetInterstitialAdsData() const {
    return GetAdsDataByType(AdsConsts::TYPE_INTERSTITIAL);
}

const RemoteAdsData* AdsConfigures::GetVideoRewardedAdsData() const {
    return GetAdsDataByType(AdsConsts::TYPE_REWARDED);
}

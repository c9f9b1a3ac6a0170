/*
 * Looks up ad settings in `configures`, by type or by screen, and tells whether a level may show
 * ads. The banner, interstitial and rewarded lookups differ only in the type constant they hand to
 * the lookup by type.
 */
#include "ads/ads_configures.h"

#include "ads/ads_consts.h"
#include "core/array_extensions.h"

using namespace ArrayExtensions;

// `ignoreLevels` is a list of exceptions: with 1 and 2 in it, level 2 is refused and level 3
// allowed.
bool RemoteAdsData::CheckIfCanShowAdsAtLevel(int levelIndex) const {
    return !Contains(ignoreLevels, levelIndex);
}

const RemoteAdsData* AdsConfigures::GetAdsDataByType(std::string_view type) const {
    return FindBy(configures, &RemoteAdsData::type, type);
}

const RemoteAdsData* AdsConfigures::GetAdsDataByScreen(std::string_view screenName) const {
    return FindFirst(configures, [=](const RemoteAdsData& data) { return Contains(data.screens, screenName); });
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

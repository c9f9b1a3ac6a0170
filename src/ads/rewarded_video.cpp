/*
 * Shows a video for a placement and passes the outcome to one callback. The stored callback also
 * marks that a result is due: Show sets it, and Cancel, which HandleResult goes through as well,
 * clears it and drops the signal connection.
 */
#include "ads/rewarded_video.h"

#include "ads/ads_manager_all.h"

bool RewardedVideo::IsLoaded(const std::string& placement) {
    const Ref<AdsManager_All> ads = AdsManager_All::Instance();
    return ads && ads->IsAdsLoadedByScreen(placement);
}

void RewardedVideo::Show(const std::string& placement, std::function<void(bool)> onResult) {
    const Ref<AdsManager_All> ads = AdsManager_All::Instance();
    if (IsShowing() || !ads)
        return;
    m_onResult = std::move(onResult);
    ads->ShowAdsByScreen(placement);
    ads->onWatchVideoReward.Connect(this, &RewardedVideo::HandleResult);
}

void RewardedVideo::Cancel() {
    m_onResult = {};
    if (const Ref<AdsManager_All> ads = AdsManager_All::Instance())
        ads->onWatchVideoReward.Disconnect(this);
}

void RewardedVideo::HandleResult(bool watched) {
    // Copied because Cancel empties the member. As that happens before the call, the callback can
    // start another video.
    const std::function<void(bool)> onResult = m_onResult;
    Cancel();
    Invoke(onResult, watched);
}

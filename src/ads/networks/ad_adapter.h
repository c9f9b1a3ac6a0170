// What the networks' adapters share: the way back to the manager on their node, and the wiring of a new ad.
#pragma once

#include "ads/ads_manager_all.h"
#include "platform/ads/ad.h"

#include <memory>

class AdAdapter : public BaseBehaviour {
public:
    using OnLoaded = AdsManager_All::OnLoadedAds;

    void Awake() override { m_adsManager = GetNode().Get<AdsManager_All>(); }

protected:
    // An ad's events end with the ad, and the adapter is its only owner, so handlers may capture `this`.
    using AdPointer = std::shared_ptr<Platform::Ad>;

    // Logs the ad's events under `name`, reports its clicks, and passes the outcome of each load to `onAnswer`.
    void Subscribe(Platform::Ad& ad, const char* name, const OnLoaded& onAnswer);

    Ref<AdsManager_All> m_adsManager;
};

// Wraps the network "kestro" for the ads manager: interstitial and rewarded video, which the network loads by itself.
#pragma once

#include "ads/networks/ad_adapter.h"

class KestroAds : public AdAdapter {
public:
    void Init();

    bool IsIntertialAvailble() const;
    bool IsRewardedAvailble() const;

    void ShowInterstitial();
    void ShowRewardedVideo();
};

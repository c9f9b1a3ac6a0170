// Draws whatever the ad networks have on show, above everything else.
#pragma once

#include "core/base_behaviour.h"
#include "platform/ads/ad.h"

#include <optional>

class BannerAd;
class FullScreenAd;

class AdPresenter : public BaseBehaviour {
public:
    static AdPresenter& Build(Node& parent);

    void LateUpdate() override;

private:
    Ref<BannerAd> m_banner;
    Ref<FullScreenAd> m_fullScreen;
    std::optional<Platform::AdFormat> m_fullScreenFormat;
};

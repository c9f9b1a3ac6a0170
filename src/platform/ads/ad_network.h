// A local ad network whose ads are made and loaded one by one, each for an ad unit.
#pragma once

#include "platform/ads/ad.h"

#include <memory>
#include <string>

namespace Platform {

class AdNetwork {
public:
    AdNetwork(Ads& ads, bool needsAppId) : m_ads(ads), m_ready(!needsAppId) {}

    void Initialize(const std::string& appId) { m_ready = !appId.empty(); }

    // The ad never loads if it lacks a unit id, or the network its application id.
    std::shared_ptr<Ad> CreateAd(AdFormat format, const std::string& unitId) {
        return std::make_shared<Ad>(m_ads, format, m_ready && !unitId.empty());
    }

private:
    Ads& m_ads;
    bool m_ready;
};

} // namespace Platform

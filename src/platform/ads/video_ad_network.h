// A local ad network that keeps its two placements loaded by itself: "video", an interstitial, and "rewardedVideo".
#pragma once

#include "platform/ads/ad.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace Platform {

enum class VideoAdResult { Failed, Skipped, Finished };

class VideoAdNetwork {
public:
    static constexpr const char* kVideo = "video";
    static constexpr const char* kRewardedVideo = "rewardedVideo";

    explicit VideoAdNetwork(Ads& ads) : m_ads(ads) {}

    void Initialize(const std::string& gameId);
    bool IsReady(const std::string& placement) const;
    // The result comes exactly once, in a later frame.
    void Show(const std::string& placement, std::function<void(VideoAdResult)> onResult);

private:
    struct Placement {
        std::shared_ptr<Ad> ad;
        std::function<void(VideoAdResult)> onResult;
        VideoAdResult result = VideoAdResult::Finished;
    };

    void AddPlacement(const std::string& name, AdFormat format);

    Ads& m_ads;
    std::map<std::string, Placement> m_placements;
};

} // namespace Platform

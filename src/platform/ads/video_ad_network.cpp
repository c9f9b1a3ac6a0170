/*
 * Keeps each placement loaded and turns its ad's events into a single result. Show stores the
 * callback with a provisional result, onRewarded may improve that, and closing or failing hands it
 * over and loads the next ad.
 */
#include "platform/ads/video_ad_network.h"

#include "platform/ads/ads.h"

#include <utility>

namespace Platform {

namespace {

constexpr double kRetrySeconds = 5;

} // namespace

void VideoAdNetwork::Initialize(const std::string& gameId) {
    // Placements that already exist make a second call do nothing.
    if (gameId.empty() || !m_placements.empty())
        return;
    AddPlacement(kVideo, AdFormat::Interstitial);
    AddPlacement(kRewardedVideo, AdFormat::RewardedVideo);
}

void VideoAdNetwork::AddPlacement(const std::string& name, AdFormat format) {
    // A map's elements stay where they are when others are added, so the handlers below can hold
    // this reference.
    Placement& placement = m_placements[name];
    const auto finish = [&placement](VideoAdResult result) {
        placement.ad->Load();
        // The callback is taken out before it runs, so it cannot be called twice.
        std::exchange(placement.onResult, {})(result);
    };

    placement.ad = std::make_shared<Ad>(m_ads, format, true);
    placement.ad->onFailedToLoad = [this, &placement](const std::string&) {
        // Repeats for as long as loads fail, with at least 5 seconds between a failure and the
        // next try.
        m_ads.Schedule(kRetrySeconds, [&placement] { placement.ad->Load(); });
    };
    placement.ad->onRewarded = [&placement] { placement.result = VideoAdResult::Finished; };
    placement.ad->onClosed = [&placement, finish] { finish(placement.result); };
    placement.ad->onFailedToShow = [finish] { finish(VideoAdResult::Failed); };
    placement.ad->Load();
}

bool VideoAdNetwork::IsReady(const std::string& placement) const {
    const auto entry = m_placements.find(placement);
    return entry != m_placements.end() && entry->second.ad->IsLoaded();
}

void VideoAdNetwork::Show(const std::string& placement, std::function<void(VideoAdResult)> onResult) {
    if (!IsReady(placement)) {
        m_ads.Schedule(0, [onResult = std::move(onResult)] { onResult(VideoAdResult::Failed); });
        return;
    }
    Placement& shown = m_placements[placement];
    shown.onResult = std::move(onResult);
    // A rewarded video counts as skipped until onRewarded says otherwise; an interstitial has no
    // reward to miss, so closing it is enough.
    shown.result = shown.ad->Format() == AdFormat::RewardedVideo ? VideoAdResult::Skipped : VideoAdResult::Finished;
    shown.ad->Show();
}

} // namespace Platform

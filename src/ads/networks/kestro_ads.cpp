/*
 * Passes readiness checks and shows to the Kestro network and turns its results into the manager's
 * reports. There is no request method, so the manager polls the two readiness checks instead. Init
 * hands over the game id first.
 */
#include "ads/networks/kestro_ads.h"

#include "engine/core/log.h"
#include "platform/ads/ads.h"
#include "platform/build_settings.h"

using Platform::VideoAdNetwork;
using Platform::VideoAdResult;
namespace Log = Engine::Log;

namespace {

VideoAdNetwork& Network() {
    return Platform::GetAds().Kestro();
}

void LogResult(VideoAdResult result) {
    switch (result) {
    case VideoAdResult::Failed:
        return Log::Error("Video failed to show");
    case VideoAdResult::Skipped:
        return Log::Info("Video was skipped - Do NOT reward the player");
    case VideoAdResult::Finished:
        return Log::Debug("Video completed - Offer a reward to the player");
    }
}

} // namespace

void KestroAds::Init() {
    Log::Debug("Intialing Kestro....");
    Network().Initialize(Platform::GetBuildSettings().kestroGameId);
}

bool KestroAds::IsIntertialAvailble() const {
    return Network().IsReady(VideoAdNetwork::kVideo);
}

bool KestroAds::IsRewardedAvailble() const {
    return Network().IsReady(VideoAdNetwork::kRewardedVideo);
}

void KestroAds::ShowInterstitial() {
    Log::Debug("Show interstitial Kestro");
    Network().Show(VideoAdNetwork::kVideo, [manager = m_adsManager](VideoAdResult result) {
        LogResult(result);
        // Each result counts as closed, including Failed, so that the game hears that the
        // interstitial is over and the manager requests the next one.
        manager->HandleOnClosedInterstitial("Kestro");
    });
}

void KestroAds::ShowRewardedVideo() {
    Network().Show(VideoAdNetwork::kRewardedVideo, [manager = m_adsManager](VideoAdResult result) {
        LogResult(result);
        // Only a finished video earns the reward. Failed is reported like Skipped, which gives the
        // waiting listener its answer of false.
        if (result == VideoAdResult::Finished)
            manager->RewardedVideoCompleted(AdsConsts::NETWORK_KESTRO);
        else
            manager->RewardedVideoSkipped();
    });
}

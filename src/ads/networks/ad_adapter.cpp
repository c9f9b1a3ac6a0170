/*
 * Ties a new ad's load, open and click events to the log, the manager and the caller's answer,
 * leaving closing, failed shows and rewards to each adapter.
 */
#include "ads/networks/ad_adapter.h"

#include "engine/core/log.h"

void AdAdapter::Subscribe(Platform::Ad& ad, const char* name, const OnLoaded& onAnswer) {
    ad.onLoaded = [onAnswer] { onAnswer(true); };
    ad.onFailedToLoad = [name, onAnswer](const std::string& message) {
        Engine::Log::Debug("{} failed to load: {}", name, message);
        onAnswer(false);
    };
    ad.onOpened = [name] { Engine::Log::Debug("{} opened", name); };
    ad.onClicked = [this] { m_adsManager->HandleOnAdsClicked(); };
}

#include "app/templates.h"

#include "ads/ads_manager_all.h"
#include "analytics/tallix_manager.h"
#include "core/audio/sound_manager.h"

void RegisterTemplates() {
    RegisterAdsTemplates();
    RegisterAnalyticsTemplates();
    RegisterAudioTemplates();
}

void RegisterScenes() {}

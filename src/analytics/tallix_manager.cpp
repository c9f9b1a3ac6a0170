/*
 * On Start, hands the attribution service its key, app id and receiver name from the build
 * settings, and asks for the conversion data once these are set. The component is registered as a
 * template under its path.
 */
#include "analytics/tallix_manager.h"

#include "engine/scene/templates.h"
#include "platform/attribution.h"
#include "platform/build_settings.h"

void TallixManager::Start() {
    const Platform::BuildSettings& settings = Platform::GetBuildSettings();
    Platform::Attribution& attribution = Platform::GetAttribution();
    attribution.SetDeveloperKey(settings.attributionDeveloperKey);
    attribution.SetAppId(settings.applicationId);
    attribution.Initialize(settings.attributionDeveloperKey, settings.attributionReceiverName);
    attribution.RequestConversionData();
}

void RegisterAnalyticsTemplates() {
    Engine::Templates::Register(TallixManager::kTemplatePath, [](Node& root) { root.Add<TallixManager>(); });
}

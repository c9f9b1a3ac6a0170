/*
 * Gathers the build's settings into one struct: the version is compiled in, the rest is read from
 * a JSON table. Load reads the table anew at each call.
 */
#include "platform/build_settings.h"

#include "engine/json/json.h"

namespace Platform {

namespace {

// The values fill AdUnits by position. All three are strings, so a changed order would still
// compile and mix up the units.
BuildSettings::AdUnits ReadAdUnits(const Engine::Json& json) {
    return {json["banner"].AsString(), json["interstitial"].AsString(), json["rewarded_video"].AsString()};
}

} // namespace

BuildSettings BuildSettings::Load() {
    const Engine::Json json = Engine::Json::Load("tables/build_settings.json");
    // Designated initializers must follow the order in which the struct declares its fields, so a
    // new field needs the same place in both.
    return {
        .version = FLUMO_VERSION,
        .applicationId = json["application_id"].AsString(),
        .remoteConfigUrl = json["remote_config_url"].AsString(),
        .supportUrl = json["support_url"].AsString(),
        .storeUrl = json["store_url"].AsString(),
        .analyticsScreenClass = json["analytics_screen_class"].AsString(),
        .attributionDeveloperKey = json["attribution"]["developer_key"].AsString(),
        .attributionReceiverName = json["attribution"]["receiver_name"].AsString(),
        .marvoAppId = json["marvo"]["app_id"].AsString(),
        .marvoAndroid = ReadAdUnits(json["marvo"]["android"]),
        .marvoIos = ReadAdUnits(json["marvo"]["ios"]),
        .fenwaAndroid = ReadAdUnits(json["fenwa"]["android"]),
        .fenwaIos = ReadAdUnits(json["fenwa"]["ios"]),
        .kestroGameId = json["kestro"]["game_id"].AsString(),
    };
}

} // namespace Platform

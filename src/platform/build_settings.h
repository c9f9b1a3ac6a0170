// What differs from one published build to the next: the version, which is the CMake project's, and the links and
// account identifiers of assets/tables/build_settings.json.
#pragma once

#include <string>

namespace Platform {

struct BuildSettings {
    struct AdUnits {
        std::string banner;
        std::string interstitial;
        std::string rewardedVideo;
    };

    static BuildSettings Load();

    std::string version;
    std::string applicationId;
    std::string remoteConfigUrl;
    std::string supportUrl;
    std::string storeUrl;
    std::string analyticsScreenClass;
    std::string attributionDeveloperKey;
    std::string attributionReceiverName;
    std::string marvoAppId;
    AdUnits marvoAndroid;
    AdUnits marvoIos;
    AdUnits fenwaAndroid;
    AdUnits fenwaIos;
    std::string kestroGameId;
};

const BuildSettings& GetBuildSettings();

inline const std::string& ApplicationVersion() {
    return GetBuildSettings().version;
}

} // namespace Platform

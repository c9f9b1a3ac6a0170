/*
 * Builds the services as members of one Owned object and points s_current at it, which is how the
 * free accessors find them. The pointer is set only once Owned is complete, so a first Services
 * whose members called an accessor while being built would get std::logic_error. Each Tick then
 * moves the clock, the remote configuration and the ads, in that order.
 */
#include "platform/services.h"

#include "platform/ads/ads.h"
#include "platform/analytics.h"
#include "platform/attribution.h"
#include "platform/build_settings.h"
#include "platform/clock.h"
#include "platform/device.h"
#include "platform/journal.h"
#include "platform/links.h"
#include "platform/localization.h"
#include "platform/preferences.h"
#include "platform/reachability.h"
#include "platform/remote_config_client.h"
#include "platform/social.h"

#include <stdexcept>

namespace Platform {

namespace {

constexpr const char* kJournalName = "analytics.jsonl";

RemoteConfigClient::Options RemoteOptions(const ServiceOptions& options, const BuildSettings& settings) {
    const std::string url = options.remoteUrl.value_or(settings.remoteConfigUrl);
    // An empty URL gives lockstep even on a real clock. With a URL it takes both a virtual start
    // and waitForRemote. A remoteUrl set to "" counts as set, so it switches the server off
    // instead of falling back to the build settings.
    return {url, options.remoteTimeout, url.empty() || (options.virtualStart && options.waitForRemote)};
}

} // namespace

struct Services::Owned {
    explicit Owned(const ServiceOptions& options)
        : clock(options.virtualStart, options.virtualUtcOffset), preferences(options.saveFolder, {kJournalName}),
          journal(options.saveFolder.empty() ? options.saveFolder : options.saveFolder / kJournalName, clock),
          links(options.openLinks), localization(options.locale),
          remoteConfig(RemoteOptions(options, buildSettings), clock, reachability) {}

    // Members are built in the order declared here, whatever the initializer list says: the
    // settings before RemoteOptions reads them, the clock before the journal, reachability before
    // the ads. Destruction runs backwards, so the remote configuration goes while the clock and
    // reachability it refers to still exist.
    BuildSettings buildSettings = BuildSettings::Load();
    Clock clock;
    Preferences preferences;
    Reachability reachability;
    Journal journal;
    Analytics analytics{journal};
    Attribution attribution{journal};
    Social social;
    Links links;
    Localization localization;
    Ads ads{reachability};
    RemoteConfigClient remoteConfig;
};

namespace {

Services::Owned* s_current = nullptr;

Services::Owned& Current() {
    if (!s_current)
        throw std::logic_error("The platform's services are used outside a run");
    return *s_current;
}

} // namespace

ServiceOptions ServiceOptions::ForDevice() {
    ServiceOptions options;
    options.saveFolder = Device::SaveFolder();
    options.locale = Device::Locale();
    options.openLinks = true;
    return options;
}

Services::Services(const ServiceOptions& options) : m_owned(std::make_unique<Owned>(options)) {
    if (s_current)
        throw std::logic_error("The platform's services exist already");
    // Reached only when no other Services lives. After the throw above, the new Owned is destroyed
    // and the destructor does not run, so the first one stays current.
    s_current = m_owned.get();
}

Services::~Services() {
    // Before the pointer is cleared, so a callback that is still running can use the accessors.
    Stop();
    s_current = nullptr;
}

bool Services::Exist() {
    return s_current != nullptr;
}

void Services::Tick(double seconds) {
    // First, because the remote configuration takes its reading of the clock in its own Tick.
    m_owned->clock.Advance(seconds);
    m_owned->remoteConfig.Tick();
    m_owned->ads.Tick(seconds);
}

void Services::Stop() {
    m_owned->remoteConfig.Stop();
}

Ads& GetAds() {
    return Current().ads;
}

Analytics& GetAnalytics() {
    return Current().analytics;
}

Attribution& GetAttribution() {
    return Current().attribution;
}

const BuildSettings& GetBuildSettings() {
    return Current().buildSettings;
}

Clock& GetClock() {
    return Current().clock;
}

Links& GetLinks() {
    return Current().links;
}

Localization& GetLocalization() {
    return Current().localization;
}

Preferences& GetPreferences() {
    return Current().preferences;
}

Reachability& GetReachability() {
    return Current().reachability;
}

RemoteConfigClient& GetRemoteConfigClient() {
    return Current().remoteConfig;
}

Social& GetSocial() {
    return Current().social;
}

} // namespace Platform

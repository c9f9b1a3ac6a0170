// Owns the platform's services for one run. While it lives, the accessor in each service's header (GetClock,
// GetPreferences, ...) reaches that service; without one they throw std::logic_error.
#pragma once

#include "platform/date_time.h"

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace Platform {

struct ServiceOptions {
    // A player's device: its save folder, clock, locale and browser.
    static ServiceOptions ForDevice();

    // Empty: nothing is stored.
    std::filesystem::path saveFolder;
    // Set: the clock is virtual and starts here, in UTC.
    std::optional<DateTime> virtualStart;
    int virtualUtcOffset = 0;
    std::string locale = "en_US";
    // Not set: the URL of the build settings.
    std::optional<std::string> remoteUrl;
    std::chrono::milliseconds remoteTimeout{15000};
    // On a virtual clock a frame waits for the server, so that a run repeats exactly. False lets the frames race on.
    bool waitForRemote = true;
    bool openLinks = false;
};

class Services {
public:
    // Throws SaveInUseError (platform/preferences.h) when another game runs on the save folder.
    explicit Services(const ServiceOptions& options = {});
    // Saves the preferences.
    ~Services();
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;

    static bool Exist();

    // Once before each frame, with its unscaled length. Moves a virtual clock and delivers ad events.
    void Tick(double seconds);
    // Ends the background work. Call it before destroying whatever the services' callbacks use.
    void Stop();

    struct Owned;

private:
    std::unique_ptr<Owned> m_owned;
};

} // namespace Platform

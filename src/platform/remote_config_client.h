// Fetches the remote configuration: one JSON object of texts by key. Callbacks run on the client's own thread, and
// every method may be called from any thread.
#pragma once

#include "platform/date_time.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace Platform {

class Clock;
class Reachability;

enum class DependencyStatus { Available, Unavailable };
enum class FetchOutcome { Completed, Faulted, Canceled };
enum class LastFetchStatus { Success, Failure, Pending };
enum class FetchFailureReason { None, Throttled, Error };

const char* ToString(DependencyStatus status);

struct FetchInfo {
    LastFetchStatus lastFetchStatus = LastFetchStatus::Pending;
    FetchFailureReason lastFetchFailureReason = FetchFailureReason::None;
    DateTime fetchTime;
    DateTime throttledEndTime;
};

class RemoteConfigClient {
public:
    using Texts = std::map<std::string, std::string>;

    static constexpr std::size_t kMaxBodyBytes = 2 << 20;

    struct Options {
        // https, http to this machine, or file:. Without one a fetch succeeds and the defaults are served.
        std::string url;
        std::chrono::milliseconds timeout{15000};
        // Requests run only inside Tick, which waits for them: the frame of an answer never depends on timing.
        bool lockstep = false;
    };

    RemoteConfigClient(Options options, const Clock& clock, const Reachability& reachability);
    ~RemoteConfigClient();

    // The texts of the keys that the server does not send. Adds to those set before.
    void SetDefaults(const Texts& defaults);
    // In developer mode a fetch is tried even while the server has asked for a pause.
    void SetDeveloperMode(bool on);

    // Unavailable for a URL that may not be fetched.
    void CheckDependencies(std::function<void(DependencyStatus)> onChecked);
    // Values younger than `cacheExpirySeconds` are not fetched again.
    void Fetch(double cacheExpirySeconds, std::function<void(FetchOutcome)> onCompleted);
    FetchInfo Info() const;
    // Makes the last fetched values those of GetValue; false when there are no new ones.
    bool ActivateFetched();
    // The active value, else the default, else "".
    std::string GetValue(const std::string& key) const;

    void Tick();
    // Returns once every request has had its callback, the requests made by those callbacks included.
    void WaitForPending();
    // Ends the running request and drops the others; no callback runs after this returns. Main thread only.
    void Stop();

private:
    void Enqueue(std::function<void()> job);
    void Serve();
    FetchOutcome RunFetch(double cacheExpirySeconds);

    const Options m_options;
    const Clock& m_clock;
    const Reachability& m_reachability;

    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<std::function<void()>> m_jobs;
    bool m_busy = false;
    bool m_awaited = false;
    std::atomic<bool> m_stopped = false;

    // The clock belongs to the main thread; this is its reading at the last Tick.
    DateTime m_now;
    bool m_developerMode = false;
    FetchInfo m_info;
    Texts m_defaults;
    std::optional<Texts> m_fetched;
    Texts m_active;

    std::thread m_thread;
};

RemoteConfigClient& GetRemoteConfigClient();

} // namespace Platform

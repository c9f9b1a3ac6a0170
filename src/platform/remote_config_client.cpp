/*
 * Fetches a JSON object of settings on a thread of its own and serves the values from memory.
 * Fetches and dependency checks are queued as jobs that Serve runs one at a time, so their
 * callbacks arrive on that thread. A fetch fills m_fetched; ActivateFetched moves it to m_active,
 * which GetValue reads ahead of the defaults. m_mutex guards this state and is released while a
 * download runs. In lockstep mode jobs wait for Tick or WaitForPending.
 */
#include "platform/remote_config_client.h"

#include "engine/core/log.h"
#include "engine/json/json.h"
#include "platform/clock.h"
#include "platform/reachability.h"
#include "platform/remote/download.h"

namespace Platform {

namespace {

// A value may be given as its text or, more readably, as the JSON that the text would hold.
RemoteConfigClient::Texts ReadTexts(const std::string& body) {
    const Engine::Json json = Engine::Json::Parse(body);
    if (!json.IsObject())
        throw Engine::JsonError("the answer is not a JSON object");
    RemoteConfigClient::Texts texts;
    for (const auto& [key, value] : json.Members()) {
        // A null is left out, so GetValue falls back to the key's default.
        if (!value.IsNull())
            texts[key] = value.IsString() ? value.AsString() : value.RawText();
    }
    return texts;
}

} // namespace

const char* ToString(DependencyStatus status) {
    return status == DependencyStatus::Available ? "Available" : "Unavailable";
}

// The thread starts inside the initializer list, so the members that Serve uses must be declared
// ahead of m_thread.
RemoteConfigClient::RemoteConfigClient(Options options, const Clock& clock, const Reachability& reachability)
    : m_options(std::move(options)), m_clock(clock), m_reachability(reachability), m_now(clock.UtcNow()),
      m_thread([this] { Serve(); }) {}

RemoteConfigClient::~RemoteConfigClient() {
    Stop();
}

void RemoteConfigClient::SetDefaults(const Texts& defaults) {
    const std::lock_guard lock(m_mutex);
    for (const auto& [key, text] : defaults)
        m_defaults[key] = text;
}

void RemoteConfigClient::SetDeveloperMode(bool on) {
    const std::lock_guard lock(m_mutex);
    m_developerMode = on;
}

void RemoteConfigClient::CheckDependencies(std::function<void(DependencyStatus)> onChecked) {
    Enqueue([this, onChecked = std::move(onChecked)] {
        const bool usable = m_options.url.empty() || IsTrustedUrl(m_options.url);
        onChecked(usable ? DependencyStatus::Available : DependencyStatus::Unavailable);
    });
}

void RemoteConfigClient::Fetch(double cacheExpirySeconds, std::function<void(FetchOutcome)> onCompleted) {
    Enqueue([this, cacheExpirySeconds, onCompleted = std::move(onCompleted)] {
        onCompleted(RunFetch(cacheExpirySeconds));
    });
}

FetchOutcome RemoteConfigClient::RunFetch(double cacheExpirySeconds) {
    std::unique_lock lock(m_mutex);
    // An expiry of 3600 reuses values fetched 100 seconds ago; 0 rules reuse out. A failed fetch
    // also ends it, since the status is then no longer Success.
    const bool hasFreshValues = m_info.lastFetchStatus == LastFetchStatus::Success && cacheExpirySeconds > 0 &&
                                m_now.SecondsSince(m_info.fetchTime) < cacheExpirySeconds;
    if (hasFreshValues)
        return FetchOutcome::Completed;
    if (m_now < m_info.throttledEndTime && !m_developerMode)
        return FetchOutcome::Faulted;
    lock.unlock();

    DownloadResult download;
    if (!m_reachability.IsReachable())
        download.error = "there is no network";
    else if (m_options.url.empty())
        download.body = "{}";
    else
        download = Download(m_options.url, kMaxBodyBytes, m_options.timeout, m_stopped);
    if (m_stopped)
        return FetchOutcome::Canceled;

    Texts texts;
    try {
        if (download.error.empty())
            texts = ReadTexts(download.body);
    } catch (const Engine::JsonError& error) {
        download.error = error.what();
    }

    lock.lock();
    if (download.error.empty()) {
        m_fetched = std::move(texts);
        m_info = {LastFetchStatus::Success, FetchFailureReason::None, m_now, {}};
        return FetchOutcome::Completed;
    }
    Engine::Log::Error("The remote configuration was not fetched: {}", download.error);
    const bool throttled = download.retryAfterSeconds > 0;
    m_info.lastFetchStatus = LastFetchStatus::Failure;
    m_info.lastFetchFailureReason = throttled ? FetchFailureReason::Throttled : FetchFailureReason::Error;
    // If the server asks for 120 seconds, fetches fault without a download until m_now reaches
    // that point, unless developer mode is on. The values and the time of the last success stay.
    m_info.throttledEndTime = throttled ? m_now.AddSeconds(download.retryAfterSeconds) : DateTime();
    return FetchOutcome::Faulted;
}

FetchInfo RemoteConfigClient::Info() const {
    const std::lock_guard lock(m_mutex);
    return m_info;
}

bool RemoteConfigClient::ActivateFetched() {
    const std::lock_guard lock(m_mutex);
    if (!m_fetched)
        return false;
    // The new set replaces the old one whole: a key missing from it falls back to its default.
    m_active = std::move(*m_fetched);
    // A moved-from optional still counts as filled, so without this the next call would activate a
    // moved-from map.
    m_fetched.reset();
    return true;
}

std::string RemoteConfigClient::GetValue(const std::string& key) const {
    const std::lock_guard lock(m_mutex);
    for (const Texts* texts : {&m_active, &m_defaults}) {
        if (const auto entry = texts->find(key); entry != texts->end())
            return entry->second;
    }
    return {};
}

void RemoteConfigClient::Tick() {
    {
        const std::lock_guard lock(m_mutex);
        m_now = m_clock.UtcNow();
    }
    if (m_options.lockstep)
        WaitForPending();
}

// m_awaited lets Serve start jobs in lockstep mode. A callback must not call this: m_busy stays
// true until the callback returns, so the wait would never end.
void RemoteConfigClient::WaitForPending() {
    std::unique_lock lock(m_mutex);
    const auto isIdle = [this] { return !m_busy && (m_jobs.empty() || m_stopped); };
    if (isIdle())
        return;
    m_awaited = true;
    m_changed.notify_all();
    m_changed.wait(lock, isIdle);
    m_awaited = false;
}

void RemoteConfigClient::Stop() {
    {
        const std::lock_guard lock(m_mutex);
        // Set under the lock, or the worker could test the flag just before, go to sleep and miss
        // the notification. Jobs still queued are dropped without their callbacks.
        m_stopped = true;
    }
    m_changed.notify_all();
    if (m_thread.joinable())
        m_thread.join();
    m_jobs.clear();
}

void RemoteConfigClient::Enqueue(std::function<void()> job) {
    const std::lock_guard lock(m_mutex);
    m_jobs.push_back(std::move(job));
    m_changed.notify_all();
}

void RemoteConfigClient::Serve() {
    std::unique_lock lock(m_mutex);
    while (true) {
        m_changed.wait(lock, [this] { return m_stopped || (!m_jobs.empty() && (m_awaited || !m_options.lockstep)); });
        if (m_stopped)
            return;
        std::function<void()> job = std::move(m_jobs.front());
        m_jobs.pop_front();
        // Set before the lock is released, or WaitForPending could find an empty queue and return
        // while the job still runs.
        m_busy = true;
        lock.unlock();
        try {
            job();
        } catch (const std::exception& error) {
            Engine::Log::Error("A remote configuration callback failed: {}", error.what());
        }
        // Destroys what the callback captured before the job counts as done, and outside the lock,
        // so that a destructor may call this client.
        job = nullptr;
        lock.lock();
        m_busy = false;
        m_changed.notify_all();
    }
}

} // namespace Platform

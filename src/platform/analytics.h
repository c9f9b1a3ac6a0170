// Records what the player does: named events, user properties and the current screen. Sending never fails.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace Platform {

class Journal;

struct AnalyticsParameter {
    std::string name;
    std::variant<std::string, std::int64_t> value;

    bool operator==(const AnalyticsParameter&) const = default;
};

using AnalyticsParameters = std::vector<AnalyticsParameter>;

struct AnalyticsEvent {
    std::string name;
    AnalyticsParameters parameters;
};

class Analytics {
public:
    explicit Analytics(Journal& journal) : m_journal(journal) {}

    void LogEvent(std::string name, AnalyticsParameters parameters);
    void SetUserProperty(const std::string& name, const std::string& value);
    void SetCurrentScreen(const std::string& screenName, const std::string& screenClass);

    // For the playtest driver and tests: the latest events since the last call, and what was set.
    std::vector<AnalyticsEvent> DrainEvents();
    const std::map<std::string, std::string>& UserProperties() const { return m_userProperties; }
    const std::string& CurrentScreen() const { return m_currentScreen; }

private:
    Journal& m_journal;
    std::deque<AnalyticsEvent> m_recentEvents;
    std::map<std::string, std::string> m_userProperties;
    std::string m_currentScreen;
};

Analytics& GetAnalytics();

} // namespace Platform

/*
 * Sends each event, property and screen two ways: to the journal as a record, and into memory,
 * where it can be read back. Only the events in memory are limited in number.
 */
#include "platform/analytics.h"

#include "engine/json/json.h"
#include "platform/journal.h"

namespace Platform {

using Engine::Json;

namespace {

// The game itself never drains the events.
constexpr std::size_t kMaxRecentEvents = 1000;

} // namespace

void Analytics::LogEvent(std::string name, AnalyticsParameters parameters) {
    // Pairs, since a name may come twice.
    Json pairs = Json::Array();
    for (const AnalyticsParameter& parameter : parameters) {
        // The visit builds the Json from the type actually held, string or integer, instead of
        // turning both into text.
        const Json value = std::visit([](const auto& held) { return Json(held); }, parameter.value);
        pairs.Add(Json::Array().Add(parameter.name).Add(value));
    }
    // Must come before the name and parameters are moved away below.
    m_journal.Append("event", Json::Object().Set("name", name).Set("params", pairs));

    // At the limit the oldest event makes room: the 1001st pushes out the first.
    if (m_recentEvents.size() == kMaxRecentEvents)
        m_recentEvents.pop_front();
    m_recentEvents.push_back({std::move(name), std::move(parameters)});
}

void Analytics::SetUserProperty(const std::string& name, const std::string& value) {
    m_userProperties[name] = value;
    m_journal.Append("user_property", Json::Object().Set("name", name).Set("value", value));
}

void Analytics::SetCurrentScreen(const std::string& screenName, const std::string& screenClass) {
    m_currentScreen = screenName;
    m_journal.Append("screen", Json::Object().Set("name", screenName).Set("class", screenClass));
}

std::vector<AnalyticsEvent> Analytics::DrainEvents() {
    // User properties and the current screen are not touched by a drain.
    std::vector<AnalyticsEvent> events(m_recentEvents.begin(), m_recentEvents.end());
    m_recentEvents.clear();
    return events;
}

} // namespace Platform

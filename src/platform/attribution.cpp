/*
 * Checks the set-up and writes each step to the journal. RequestConversionData writes nothing
 * until Initialize has succeeded.
 */
#include "platform/attribution.h"

#include "engine/core/log.h"
#include "engine/json/json.h"
#include "platform/journal.h"

namespace Platform {

using Engine::Json;

void Attribution::Initialize(const std::string& developerKey, std::string receiverName) {
    // Two keys that were never set would be equal, hence the test for an empty one. A later call
    // that is refused also ends an earlier success.
    m_initialized = !m_appId.empty() && !developerKey.empty() && developerKey == m_developerKey;
    if (!m_initialized) {
        Engine::Log::Error("Attribution needs its developer key and the application id first");
        return;
    }
    m_receiverName = std::move(receiverName);
    // The key stays out of the file.
    m_journal.Append("attribution_start", Json::Object().Set("app_id", m_appId));
}

void Attribution::RequestConversionData() {
    if (m_initialized)
        m_journal.Append("conversion_data", Json::Object().Set("receiver", m_receiverName).Set("source", "organic"));
}

} // namespace Platform

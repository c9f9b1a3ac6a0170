// Says where an installation came from. With no server to ask, every one is organic.
#pragma once

#include <string>
#include <utility>

namespace Platform {

class Journal;

class Attribution {
public:
    explicit Attribution(Journal& journal) : m_journal(journal) {}

    void SetDeveloperKey(std::string key) { m_developerKey = std::move(key); }
    void SetAppId(std::string appId) { m_appId = std::move(appId); }
    // Refused, with a log line, unless the application id and this same key have been set.
    void Initialize(const std::string& developerKey, std::string receiverName);
    bool IsInitialized() const { return m_initialized; }
    void RequestConversionData();

private:
    Journal& m_journal;
    std::string m_developerKey;
    std::string m_appId;
    std::string m_receiverName;
    bool m_initialized = false;
};

Attribution& GetAttribution();

} // namespace Platform

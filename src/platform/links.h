// Opens web pages in the system's browser. Links come from remote texts too, so only http and https are let through.
#pragma once

#include <string>
#include <vector>

namespace Platform {

class Links {
public:
    // Without a browser the links are only recorded.
    explicit Links(bool useBrowser) : m_useBrowser(useBrowser) {}

    // False, with a log line, for a link that is refused or cannot be opened.
    bool Open(const std::string& url);
    const std::vector<std::string>& Recorded() const { return m_recorded; }

private:
    bool m_useBrowser;
    std::vector<std::string> m_recorded;
};

Links& GetLinks();

} // namespace Platform

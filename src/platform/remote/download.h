// Reads one URL, bounded in size and time.
#pragma once

#include <atomic>
#include <chrono>
#include <string>

namespace Platform {

struct DownloadResult {
    // Empty when the whole body arrived with a status of success.
    std::string error;
    std::string body;
    // Above 0 when the server asked for a pause.
    double retryAfterSeconds = 0;
};

// https, http to this machine, or file:. Nothing else can be trusted to come from whom it says.
bool IsTrustedUrl(const std::string& url);

// Blocks, and gives up soon after `canceled` becomes true.
DownloadResult Download(const std::string& url, std::size_t maxBytes, std::chrono::milliseconds timeout,
                        const std::atomic<bool>& canceled);

} // namespace Platform

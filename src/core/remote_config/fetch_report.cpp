/*
 * Logs the outcome that the client handed over, then lets the status in the fetch info decide the
 * result and which reason is logged.
 */
#include "core/remote_config/fetch_report.h"

#include "core/logger.h"

using namespace Platform;

bool ReportFetch(FetchOutcome outcome, const FetchInfo& info) {
    if (outcome == FetchOutcome::Canceled)
        Logger::d("Fetch canceled.");
    else if (outcome == FetchOutcome::Faulted)
        Logger::d("Fetch encountered an error.");
    else
        Logger::d("Fetch completed successfully!");

    // The outcome chooses a log line and nothing more; a pending fetch counts as a failure here.
    if (info.lastFetchStatus == LastFetchStatus::Success)
        return true;
    if (info.lastFetchStatus == LastFetchStatus::Pending)
        Logger::d("Latest Fetch call still pending.");
    else if (info.lastFetchFailureReason == FetchFailureReason::Throttled)
        Logger::d("Fetch throttled until {}", info.throttledEndTime.ToString());
    else if (info.lastFetchFailureReason == FetchFailureReason::Error)
        Logger::d("Fetch failed for unknown reason");
    return false;
}

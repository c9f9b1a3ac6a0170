#pragma once

#include "platform/remote_config_client.h"

/// Logs how a fetch ended and, if it failed, why. True when it brought values to activate.
bool ReportFetch(Platform::FetchOutcome outcome, const Platform::FetchInfo& info);

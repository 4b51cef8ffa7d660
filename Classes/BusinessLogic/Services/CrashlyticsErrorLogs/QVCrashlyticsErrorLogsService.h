/*
 * Interface for reporting an error, alone or with extra key and value pairs; both calls return
 * nothing, so a caller gets no word of the outcome.
 */
#pragma once

#include "Platform/Foundation/QVError.h"

#include <map>
#include <optional>
#include <string>

// Hands non-fatal errors to the crash reporter.
class QVCrashlyticsErrorLogsService {
public:
    virtual ~QVCrashlyticsErrorLogsService() = default;

    virtual void logError(const QVError& error) = 0;
    virtual void logErrorWithAdditionalInfo(
        const QVError& error,
        const std::optional<std::map<std::string, std::string>>& additionalInfo) = 0;
};

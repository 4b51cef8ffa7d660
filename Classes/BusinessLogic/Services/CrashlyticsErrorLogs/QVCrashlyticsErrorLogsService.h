#pragma once

#include "Platform/Foundation/QVError.h"

// Hands non-fatal errors to the crash reporter.
class QVCrashlyticsErrorLogsService {
public:
    virtual ~QVCrashlyticsErrorLogsService() = default;

    virtual void logError(const QVError& error) = 0;
};

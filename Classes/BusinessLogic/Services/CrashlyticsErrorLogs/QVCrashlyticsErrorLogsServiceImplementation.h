#pragma once

#include "Classes/BusinessLogic/Services/CrashlyticsErrorLogs/QVCrashlyticsErrorLogsService.h"

#include <map>
#include <memory>
#include <string>

class QVSessionStorage;

namespace platform {
class CrashReporter;
}

// Each error reaches the crash reporter with the signed-in member's unique id, as its domain,
// code and message; of its user information and the additional information only what names no
// URL, header, token, cookie or password goes along, with URLs and tokens cut out of the text.
// Callable from any thread.
class QVCrashlyticsErrorLogsServiceImplementation final : public QVCrashlyticsErrorLogsService {
public:
    std::shared_ptr<QVSessionStorage> sessionStorage;

    // The shared crash reporter when none is given.
    explicit QVCrashlyticsErrorLogsServiceImplementation(
        std::shared_ptr<platform::CrashReporter> crashReporter = nullptr);

    void logError(const QVError& error) override;
    void logErrorWithAdditionalInfo(
        const QVError& error,
        const std::optional<std::map<std::string, std::string>>& additionalInfo) override;

    static std::map<std::string, std::string>
    reportedInfo(const std::map<std::string, std::string>& info);

private:
    std::shared_ptr<platform::CrashReporter> crashReporter_;
};

/*
 * Filters an error's information and passes the error to the crash reporter. logError is
 * logErrorWithAdditionalInfo without extra pairs, so both take the same path: set the user from
 * the current session, rebuild the error with filtered information, then record it.
 */
#include "Classes/BusinessLogic/Services/CrashlyticsErrorLogs/QVCrashlyticsErrorLogsServiceImplementation.h"

#include "Classes/BusinessLogic/Models/Session/QVSession.h"
#include "Classes/BusinessLogic/Models/User/QVUser.h"
#include "Classes/BusinessLogic/Services/SessionStorage/QVSessionStorage.h"
#include "Platform/SDK/CrashReporter.h"

QVCrashlyticsErrorLogsServiceImplementation::QVCrashlyticsErrorLogsServiceImplementation(
    std::shared_ptr<platform::CrashReporter> crashReporter)
    : crashReporter_(crashReporter ? std::move(crashReporter) : platform::CrashReporter::shared()) {
}

std::map<std::string, std::string> QVCrashlyticsErrorLogsServiceImplementation::reportedInfo(
    const std::map<std::string, std::string>& info) {
    std::map<std::string, std::string> reported;
    for (const auto& [key, value] : info) {
        // The key decides first: an entry with a sensitive key is left out whole, while the values
        // of the others still go through redactedText.
        if (!platform::CrashReporter::isSensitiveKey(key))
            reported[key] = platform::CrashReporter::redactedText(value);
    }
    return reported;
}

void QVCrashlyticsErrorLogsServiceImplementation::logError(const QVError& error) {
    logErrorWithAdditionalInfo(error, std::nullopt);
}

void QVCrashlyticsErrorLogsServiceImplementation::logErrorWithAdditionalInfo(
    const QVError& error, const std::optional<std::map<std::string, std::string>>& additionalInfo) {
    std::optional<std::string> userID;
    if (sessionStorage) {
        if (auto session = sessionStorage->session(); session && session->user)
            userID = session->user->uniqueID;
    }
    // The user is read anew for each report and passed on even when there is none, so a sign-in or
    // sign-out since the last report is taken into account.
    crashReporter_->setUserIdentifier(userID);
    // A new error is built because the caller's is const and keeps its full information; domain
    // and code pass unfiltered.
    QVError reported{error.domain, error.code, reportedInfo(error.userInfo)};
    std::optional<std::map<std::string, std::string>> additional;
    // None stays none rather than becoming an empty map.
    if (additionalInfo) additional = reportedInfo(*additionalInfo);
    crashReporter_->recordError(reported, additional);
}

#pragma once

#include "Platform/Foundation/QVError.h"

#include <cstdint>
#include <optional>

class QVVersionInfo;

// The user-info key of the download URL of an update error.
inline constexpr const char* QVVersionCheckerURLKey = "VERSION_CHECKER_UPDATE_URL";
// On a failed answer that also announces an update: the update's message, beside its URL, so the
// errors handler can announce the update while the caller still gets the failure.
inline constexpr const char* QVVersionCheckerUpdateAvailableMessageKey =
    "VERSION_CHECKER_UPDATE_AVAILABLE_MESSAGE";
// Application-domain codes of the two update errors.
inline constexpr int64_t kQVVersionUpdateAvailableError = -312;
inline constexpr int64_t kQVVersionUpdateRequiredError = -313;

// Reads the "version" block of an answer.
class QVVersionChecker {
public:
    virtual ~QVVersionChecker() = default;

    // An update error (-312 available, -313 required, which wins) or nothing.
    [[nodiscard]] virtual std::optional<QVError>
    validateVersionInfo(const QVVersionInfo& versionInfo) = 0;
};

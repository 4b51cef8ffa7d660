#pragma once

#include <optional>
#include <string>

// The two settings the debug options change.
class QVDebugOptionsInteractorInput {
public:
    virtual ~QVDebugOptionsInteractorInput() = default;

    // The feed request's test-data parameter from the next request on.
    virtual void setFeedDataTestMode(bool testMode) = 0;
    // The version every later request reports; none for the application's own.
    virtual void setAppVersion(const std::optional<std::string>& appVersion) = 0;
};

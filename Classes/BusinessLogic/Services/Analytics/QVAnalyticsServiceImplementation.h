#pragma once

#include "Classes/BusinessLogic/Services/Analytics/QVAnalyticsService.h"
#include "Classes/BusinessLogic/Services/Base/QVBaseService.h"

#include <memory>
#include <mutex>
#include <optional>
#include <string>

class QVSessionStorage;

namespace platform {
class AnalyticsTracker;
}

// Every hit carries the signed-in member's unique id as the tracker's user identifier; UI actions
// carry the last screen reported as their category. Thread-safe.
class QVAnalyticsServiceImplementation final : public QVBaseService, public QVAnalyticsService {
public:
    // The category of request durations.
    static constexpr const char* kNetworkRequestCategory = "Screen";

    std::shared_ptr<QVSessionStorage> sessionStorage;

    // The tracker of the build's tracker identifier when none is given.
    explicit QVAnalyticsServiceImplementation(
        std::shared_ptr<platform::AnalyticsTracker> tracker = nullptr);

    std::optional<std::string> currentScreenName() const;

    void sendScreenCreatedActionWithScreenName(const std::string& screenName) override;
    void sendUIActionWithTypeLabelValue(int64_t type, const std::optional<std::string>& label,
                                        std::optional<double> value) override;
    void
    sendUIActionWithTypeLabelStringValue(int64_t type, const std::optional<std::string>& label,
                                         const std::optional<std::string>& stringValue) override;
    void sendNetworkRequestActionWithTypeDuration(int64_t type, double duration) override;

    // Nothing for a type outside the tables.
    static std::optional<std::string> actionNameWithUIActionType(int64_t type);
    static std::optional<std::string> actionNameWithNetworkRequestActionType(int64_t type);

private:
    // The tracker, with the current member as its user identifier.
    platform::AnalyticsTracker& tracker();

    std::shared_ptr<platform::AnalyticsTracker> tracker_;
    mutable std::mutex mutex_;
    std::optional<std::string> currentScreenName_;
};

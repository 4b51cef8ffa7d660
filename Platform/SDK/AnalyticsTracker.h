#pragma once

#include "Platform/SDK/AnalyticsHit.h"

#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// Stands in for the web-analytics SDK's tracker: one per tracking identifier, with settable
// screen-name and user-identifier fields that every later hit carries. Hits are recorded, not
// sent; tests read and clear them. Only the latest are kept, as a real tracker's queue empties as
// it sends: a long session must not grow with every drag. Thread-safe.
class AnalyticsTracker {
public:
    // The same tracker for the same identifier, for the life of the process.
    static std::shared_ptr<AnalyticsTracker> trackerWithIdentifier(const std::string& identifier);

    static constexpr size_t kMaximumHits = 256;

    explicit AnalyticsTracker(std::string identifier);

    const std::string& identifier() const { return identifier_; }
    void setScreenName(std::optional<std::string> screenName);
    void setUserIdentifier(std::optional<std::string> userIdentifier);
    void sendScreenView();
    void sendEvent(std::optional<std::string> category, std::optional<std::string> action,
                   std::optional<std::string> label, std::optional<double> value);

    std::vector<AnalyticsHit> sentHits() const;
    void removeAllHits();

private:
    AnalyticsHit hit(AnalyticsHit::Kind kind) const;
    void keep(AnalyticsHit hit);

    const std::string identifier_;
    mutable std::mutex mutex_;
    std::optional<std::string> screenName_;
    std::optional<std::string> userIdentifier_;
    std::deque<AnalyticsHit> hits_;
};

} // namespace platform

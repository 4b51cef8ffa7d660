/*
 * Keeps one tracker per identifier and builds hits from the fields held at that moment. The
 * setters only store a value; the two send methods copy the stored values into a new hit and hand
 * it to a bounded queue that sentHits copies out. The mutex is taken in the public methods here,
 * while hit and keep rely on their caller holding it.
 */
#include "Platform/SDK/AnalyticsTracker.h"

#include <map>

namespace platform {

std::shared_ptr<AnalyticsTracker>
AnalyticsTracker::trackerWithIdentifier(const std::string& identifier) {
    static std::mutex mutex;
    static std::map<std::string, std::shared_ptr<AnalyticsTracker>> trackers;
    std::lock_guard lock(mutex);
    // Indexing inserts a null pointer for a new identifier, so the test below both spots the first
    // request and fills the slot in place.
    auto& tracker = trackers[identifier];
    if (!tracker) tracker = std::make_shared<AnalyticsTracker>(identifier);
    return tracker;
}

AnalyticsTracker::AnalyticsTracker(std::string identifier) : identifier_(std::move(identifier)) {}

void AnalyticsTracker::setScreenName(std::optional<std::string> screenName) {
    std::lock_guard lock(mutex_);
    screenName_ = std::move(screenName);
}

void AnalyticsTracker::setUserIdentifier(std::optional<std::string> userIdentifier) {
    std::lock_guard lock(mutex_);
    userIdentifier_ = std::move(userIdentifier);
}

// Must not lock: the mutex is not recursive and both senders already hold it.
AnalyticsHit AnalyticsTracker::hit(AnalyticsHit::Kind kind) const {
    AnalyticsHit made;
    made.kind = kind;
    made.trackerIdentifier = identifier_;
    made.screenName = screenName_;
    made.userIdentifier = userIdentifier_;
    return made;
}

void AnalyticsTracker::sendScreenView() {
    std::lock_guard lock(mutex_);
    keep(hit(AnalyticsHit::Kind::ScreenView));
}

void AnalyticsTracker::sendEvent(std::optional<std::string> category,
                                 std::optional<std::string> action,
                                 std::optional<std::string> label, std::optional<double> value) {
    std::lock_guard lock(mutex_);
    AnalyticsHit event = hit(AnalyticsHit::Kind::Event);
    event.category = std::move(category);
    event.action = std::move(action);
    event.label = std::move(label);
    event.value = value;
    keep(std::move(event));
}

std::vector<AnalyticsHit> AnalyticsTracker::sentHits() const {
    std::lock_guard lock(mutex_);
    return {hits_.begin(), hits_.end()};
}

void AnalyticsTracker::keep(AnalyticsHit hit) {
    // Dropping the oldest first caps the queue: hit 257 pushes out hit 1.
    if (hits_.size() == kMaximumHits) hits_.pop_front();
    hits_.push_back(std::move(hit));
}

void AnalyticsTracker::removeAllHits() {
    std::lock_guard lock(mutex_);
    hits_.clear();
}

} // namespace platform

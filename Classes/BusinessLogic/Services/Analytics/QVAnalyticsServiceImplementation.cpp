/*
 * Turns screen openings, user actions and request durations into hits on a single tracker. Numeric
 * types become action names through two fixed tables, where a type is the position of its name.
 * The last screen reported is kept under a mutex and later serves as the category of UI events, so
 * a screen has to be reported before its actions. The sending methods reach the tracker through
 * tracker(), which first brings the user identifier up to date from the session.
 */
#include "Classes/BusinessLogic/Services/Analytics/QVAnalyticsServiceImplementation.h"

#include "Classes/BusinessLogic/Models/Session/QVSession.h"
#include "Classes/BusinessLogic/Models/User/QVUser.h"
#include "Classes/BusinessLogic/Services/SessionStorage/QVSessionStorage.h"
#include "Classes/Core/Utils/QVBuildSettings/QVBuildSettings.h"
#include "Platform/SDK/AnalyticsTracker.h"

#include <array>

namespace {

// The range is checked while the type is still signed, as a negative one would become a huge index
// once cast. With 17 names, 16 gives the last name, while 17 and -1 give nothing.
std::optional<std::string> nameAt(const auto& names, int64_t type) {
    if (type < 0 || type >= static_cast<int64_t>(names.size())) return std::nullopt;
    return std::string(names[static_cast<size_t>(type)]);
}

// Empty text counts as absent, so callers need to test for one case only.
std::optional<std::string> shownText(const std::optional<std::string>& text) {
    return text && !text->empty() ? text : std::nullopt;
}

} // namespace

// The pointer is tested before it is moved from, and only a non-null one is moved; otherwise the
// tracker is looked up by the build's key.
QVAnalyticsServiceImplementation::QVAnalyticsServiceImplementation(
    std::shared_ptr<platform::AnalyticsTracker> tracker)
    : tracker_(tracker ? std::move(tracker)
                       : platform::AnalyticsTracker::trackerWithIdentifier(
                             QVBuildSettings::googleAnalyticsTrackerKey())) {}

std::optional<std::string>
QVAnalyticsServiceImplementation::actionNameWithUIActionType(int64_t type) {
    // Order is meaning here: 0 is "enter-screen" and 16 is "tap-invite", so inserting a name
    // shifts the types after it. The length must equal the number of names, since a larger one
    // would leave null pointers that std::string cannot be built from.
    static constexpr std::array<const char*, 17> kNames = {
        "enter-screen",   "leave-screen",    "pull-to-refresh", "load-page-first",
        "load-page-next", "swipe-up",        "swipe-down",      "swipe-left",
        "swipe-right",    "tap-list-item",   "tap-menu-item",   "tap-search-icon",
        "tap-filter",     "tap-filter-item", "tap-search-bar",  "tap-search-cancel",
        "tap-invite"};
    return nameAt(kNames, type);
}

std::optional<std::string>
QVAnalyticsServiceImplementation::actionNameWithNetworkRequestActionType(int64_t type) {
    // Positional as well, from 0 for "Join" to 20 for "ChatwithAttachment".
    static constexpr std::array<const char*, 21> kNames = {"Join",
                                                           "Feed",
                                                           "News",
                                                           "Job",
                                                           "Event",
                                                           "Profile",
                                                           "Ranking",
                                                           "Firm",
                                                           "Syndicate",
                                                           "SearchesHires",
                                                           "ContactsChatList",
                                                           "Bookmarks",
                                                           "BookmarkOn",
                                                           "BookmarkOff",
                                                           "Account",
                                                           "AccountEdit",
                                                           "Notifications",
                                                           "AttachPhoneNumber",
                                                           "Search",
                                                           "Chat",
                                                           "ChatwithAttachment"};
    return nameAt(kNames, type);
}

platform::AnalyticsTracker& QVAnalyticsServiceImplementation::tracker() {
    std::optional<std::string> userID;
    if (sessionStorage) {
        if (auto session = sessionStorage->session(); session && session->user)
            userID = session->user->uniqueID;
    }
    // Set even when there is no session or user, so that hits after a sign-out do not keep the
    // previous member's id.
    tracker_->setUserIdentifier(userID);
    return *tracker_;
}

std::optional<std::string> QVAnalyticsServiceImplementation::currentScreenName() const {
    std::lock_guard lock(mutex_);
    return currentScreenName_;
}

void QVAnalyticsServiceImplementation::sendScreenCreatedActionWithScreenName(
    const std::string& screenName) {
    {
        // The lock covers the assignment alone and is released before the tracker is called.
        std::lock_guard lock(mutex_);
        currentScreenName_ = screenName;
    }
    auto& screenTracker = tracker();
    screenTracker.setScreenName(screenName);
    screenTracker.sendScreenView();
}

void QVAnalyticsServiceImplementation::sendUIActionWithTypeLabelValue(
    int64_t type, const std::optional<std::string>& label, std::optional<double> value) {
    // An unknown type does not stop the event: it goes out without an action name, and without a
    // category until a screen has been reported.
    tracker().sendEvent(currentScreenName(), actionNameWithUIActionType(type), label, value);
}

void QVAnalyticsServiceImplementation::sendUIActionWithTypeLabelStringValue(
    int64_t type, const std::optional<std::string>& label,
    const std::optional<std::string>& stringValue) {
    auto shownLabel = shownText(label);
    auto shownValue = shownText(stringValue);
    std::optional<std::string> eventLabel = shownLabel ? shownLabel : shownValue;
    // With both texts the value comes first: label "Firm" and value "3" give "3 : Firm". With one
    // of them that one stands alone, and with neither the event has no label.
    if (shownLabel && shownValue) eventLabel = *shownValue + " : " + *shownLabel;
    tracker().sendEvent(currentScreenName(), actionNameWithUIActionType(type), eventLabel,
                        std::nullopt);
}

void QVAnalyticsServiceImplementation::sendNetworkRequestActionWithTypeDuration(int64_t type,
                                                                                double duration) {
    // The duration is scaled by a thousand, so 0.25 is sent as 250.
    tracker().sendEvent(kNetworkRequestCategory, actionNameWithNetworkRequestActionType(type),
                        std::nullopt, duration * 1000.0);
}

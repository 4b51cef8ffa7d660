#pragma once

#include <cstdint>
#include <optional>
#include <string>

// The timed REST calls, by the names the tracker reports them under.
enum class QVNetworkRequestActionType : uint64_t {
    Join = 0,
    Feed = 1,
    News = 2,
    Job = 3,
    Event = 4,
    Profile = 5,
    Ranking = 6,
    Firm = 7,
    Syndicate = 8,
    SearchesHires = 9,
    ContactsChatList = 10,
    Bookmarks = 11,
    BookmarkOn = 12,
    BookmarkOff = 13,
    Account = 14,
    AccountEdit = 15,
    Notifications = 16,
};

// What the member did on a screen, as the analytics module numbers it.
enum QVUIActionType : int64_t {
    QVUIActionTypeEnterScreen = 0,
    QVUIActionTypeLeaveScreen = 1,
    QVUIActionTypePullToRefresh = 2,
    QVUIActionTypeLoadPageFirst = 3,
    QVUIActionTypeLoadPageNext = 4,
    QVUIActionTypeSwipeUp = 5,
    QVUIActionTypeSwipeDown = 6,
    QVUIActionTypeSwipeLeft = 7,
    QVUIActionTypeSwipeRight = 8,
    QVUIActionTypeTapListItem = 9,
    QVUIActionTypeTapMenuItem = 10,
    QVUIActionTypeTapSearchIcon = 11,
    QVUIActionTypeTapFilter = 12,
    QVUIActionTypeTapFilterItem = 13,
    QVUIActionTypeTapSearchBar = 14,
    QVUIActionTypeTapSearchCancel = 15,
    QVUIActionTypeTapInvite = 16,
};

// What the program reports to the web-analytics tracker.
class QVAnalyticsService {
public:
    virtual ~QVAnalyticsService() = default;

    virtual void sendScreenCreatedActionWithScreenName(const std::string& screenName) = 0;
    virtual void sendUIActionWithTypeLabelValue(int64_t type,
                                                const std::optional<std::string>& label,
                                                std::optional<double> value) = 0;
    virtual void
    sendUIActionWithTypeLabelStringValue(int64_t type, const std::optional<std::string>& label,
                                         const std::optional<std::string>& stringValue) = 0;
    // One finished REST call and how long it took, in seconds.
    virtual void sendNetworkRequestActionWithTypeDuration(QVNetworkRequestActionType type,
                                                          double duration) = 0;
};

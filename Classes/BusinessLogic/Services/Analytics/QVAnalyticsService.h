#pragma once

#include <cstdint>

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

// What the program reports to the web-analytics tracker.
class QVAnalyticsService {
public:
    virtual ~QVAnalyticsService() = default;

    // One finished REST call and how long it took, in seconds.
    virtual void sendNetworkRequestActionWithTypeDuration(QVNetworkRequestActionType type,
                                                          double duration) = 0;
};

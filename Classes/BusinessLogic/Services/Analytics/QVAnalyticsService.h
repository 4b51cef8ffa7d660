/*
 * Defines the numbers for screen actions and timed requests, and the interface that sends them.
 * Callers pass an enum value as a plain integer, with a label and value for actions or a duration
 * for requests.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

// What the member did on a screen, as the analytics module numbers it.
enum QVUIActionType : int64_t {
    // The numbers are what gets sent, so a new action should take the next free one, 17, rather
    // than shift those already in use.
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

// Which REST call a duration belongs to.
enum QVNetworkRequestActionType : int64_t {
    // This numbering also starts at 0 and overlaps the one above: 2 is pull to refresh there and
    // news here. Both enums convert silently to int64_t, so the compiler does not notice a value
    // passed to the wrong method.
    QVNetworkRequestActionTypeJoin = 0,
    QVNetworkRequestActionTypeFeed = 1,
    QVNetworkRequestActionTypeNews = 2,
    QVNetworkRequestActionTypeJob = 3,
    QVNetworkRequestActionTypeEvent = 4,
    QVNetworkRequestActionTypeProfile = 5,
    QVNetworkRequestActionTypeRanking = 6,
    QVNetworkRequestActionTypeFirm = 7,
    QVNetworkRequestActionTypeSyndicate = 8,
    QVNetworkRequestActionTypeSearchesHires = 9,
    QVNetworkRequestActionTypeContactsChatList = 10,
    QVNetworkRequestActionTypeBookmarks = 11,
    QVNetworkRequestActionTypeBookmarkOn = 12,
    QVNetworkRequestActionTypeBookmarkOff = 13,
    QVNetworkRequestActionTypeAccount = 14,
    QVNetworkRequestActionTypeAccountEdit = 15,
    QVNetworkRequestActionTypeNotifications = 16,
    QVNetworkRequestActionTypeAttachPhoneNumber = 17,
    QVNetworkRequestActionTypeSearch = 18,
    QVNetworkRequestActionTypeChat = 19,
    // The next free number here is 21.
    QVNetworkRequestActionTypeChatwithAttachment = 20,
};

// Screen views, user-interface actions and request durations, as hits of the analytics tracker.
class QVAnalyticsService {
public:
    // Virtual, so that an implementation can be deleted through a pointer to this interface.
    virtual ~QVAnalyticsService() = default;

    virtual void sendScreenCreatedActionWithScreenName(const std::string& screenName) = 0;
    // Label and value are independent, and either may be absent; an absent value is distinct from
    // 0.
    virtual void sendUIActionWithTypeLabelValue(int64_t type,
                                                const std::optional<std::string>& label,
                                                std::optional<double> value) = 0;
    // Has its own name instead of overloading the numeric variant, so passing std::nullopt as the
    // value is not ambiguous.
    virtual void
    sendUIActionWithTypeLabelStringValue(int64_t type, const std::optional<std::string>& label,
                                         const std::optional<std::string>& stringValue) = 0;
    // The duration in seconds.
    virtual void sendNetworkRequestActionWithTypeDuration(int64_t type, double duration) = 0;
};

/*
 * Declares the analytics events a screen can send, with no return value or error path, so a caller
 * cannot tell whether an event was delivered. Paging and vertical swipes carry a page index,
 * horizontal swipes and list taps a title with an object ID, and menu taps the ID alone.
 */
#pragma once

#include <cstdint>
#include <string>

// What a screen reports of the member's actions; the screen holds it as its analytics output.
class QVAnalyticsModuleInput {
public:
    virtual ~QVAnalyticsModuleInput() = default;

    virtual void sendEnterScreenActionWithScreenName(const std::string& screenName) = 0;
    // Takes no name, unlike the enter event, so an implementer that needs the screen's name here
    // has to keep it from the enter call.
    virtual void sendLeaveScreenAction() = 0;
    virtual void sendPullToRefreshAction() = 0;
    virtual void sendLoadFirstPageAction() = 0;
    virtual void sendLoadNextPageActionWithPageIndex(uint64_t pageIndex) = 0;
    virtual void sendSwipeUpActionWithPageIndex(uint64_t pageIndex) = 0;
    virtual void sendSwipeDownActionWithPageIndex(uint64_t pageIndex) = 0;
    virtual void sendSwipeLeftActionWithObjectTitleObjectID(const std::string& title,
                                                            const std::string& objectID) = 0;
    virtual void sendSwipeRightActionWithObjectTitleObjectID(const std::string& title,
                                                             const std::string& objectID) = 0;
    virtual void sendTapListItemActionWithObjectTitleObjectID(const std::string& title,
                                                              const std::string& objectID) = 0;
    // The three menu events differ by method only; QVAnalyticsInteractor sends them under one
    // action type and separates them by label.
    virtual void sendTapChatMenuItemActionWithObjectID(const std::string& objectID) = 0;
    virtual void sendTapShareMenuItemActionWithObjectID(const std::string& objectID) = 0;
    virtual void sendTapBookmarkMenuItemActionWithObjectID(const std::string& objectID) = 0;
    virtual void sendTapSearchIconAction() = 0;
    virtual void sendTapFilterAction() = 0;
    virtual void sendTapFilterItemActionWithTitle(const std::string& title) = 0;
    virtual void sendTapSearchBarAction() = 0;
    virtual void sendTapSearchCancelAction() = 0;
    virtual void sendInviteActionWithObjectID(const std::string& objectID) = 0;
};

/*
 * Carries what the user does, and the moment the screen is ready, to the side that decides on the
 * answer.
 */
#pragma once

#include <memory>
#include <string>

class QVChat;

// The picker screen's events; the row events come from the rows themselves.
class QVChatsUsersViewOutput {
public:
    virtual ~QVChatsUsersViewOutput() = default;

    // Sent at the end of viewDidLoad, when the list can be filled.
    virtual void didTriggerViewReadyEvent() = 0;
    virtual void didTriggerPullToRefreshEvent() = 0;
    virtual void didTriggerInfiniteScrollEvent() = 0;
    virtual void didTriggerCancelEvent() = 0;
    virtual void didTriggerApplyEvent() = 0;
    virtual void didTriggerRetryEvent() = 0;
    // The chat is the one its row was made with.
    virtual void didSelectObject(const std::shared_ptr<QVChat>& chat) = 0;
    virtual void didDeselectObject(const std::shared_ptr<QVChat>& chat) = 0;
    virtual void didTriggerSearchStartEditingEvent() = 0;
    virtual void didTriggerSearchEventWithText(const std::string& text) = 0;
    virtual void didTriggerSearchCancelEvent() = 0;
};

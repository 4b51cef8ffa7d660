/*
 * Defines the boundary between the rows' actions and a block's presenter. The action target built
 * by QVFeedContentEventsBinder calls these methods, and QVFeedContentEventsForwarder implements
 * them by passing each one to the host.
 */
#pragma once

#include <memory>

class QVFeedObject;

// The row actions a block submodule's rows report to its presenter, each with the row's object.
class QVFeedContentViewOutput {
public:
    virtual ~QVFeedContentViewOutput() = default;

    // In this and the methods below the object may be null, because the binder passes on the
    // result of a cast without checking it.
    virtual void didTriggerBookmarkObjectEvent(const std::shared_ptr<QVFeedObject>& object) = 0;
    virtual void didTriggerChatWithObjectEvent(const std::shared_ptr<QVFeedObject>& object) = 0;
    virtual void didTriggerShareObjectEvent(const std::shared_ptr<QVFeedObject>& object) = 0;
    virtual void didTriggerSwipeRightEvent(const std::shared_ptr<QVFeedObject>& object) = 0;
    virtual void didTriggerSwipeLeftEvent(const std::shared_ptr<QVFeedObject>& object) = 0;
    virtual void didTriggerReportEventWithObject(const std::shared_ptr<QVFeedObject>& object) = 0;
    virtual void didTriggerDownvoteEventWithObject(const std::shared_ptr<QVFeedObject>& object) = 0;
    virtual void didTriggerMoreEventWithObject(const std::shared_ptr<QVFeedObject>& object) = 0;
};

#pragma once

#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/Common/QVFeedContentViewOutput.h"

#include <memory>

class QVFeedSubmoduleOutput;

// The part of a block submodule's presenter that hands each row action on to the host at once,
// without checks or state; nothing happens once the host has gone.
class QVFeedContentEventsForwarder : public virtual QVFeedContentViewOutput {
public:
    void didTriggerBookmarkObjectEvent(const std::shared_ptr<QVFeedObject>& object) override;
    void didTriggerChatWithObjectEvent(const std::shared_ptr<QVFeedObject>& object) override;
    void didTriggerShareObjectEvent(const std::shared_ptr<QVFeedObject>& object) override;
    void didTriggerSwipeRightEvent(const std::shared_ptr<QVFeedObject>& object) override;
    void didTriggerSwipeLeftEvent(const std::shared_ptr<QVFeedObject>& object) override;
    void didTriggerReportEventWithObject(const std::shared_ptr<QVFeedObject>& object) override;
    void didTriggerDownvoteEventWithObject(const std::shared_ptr<QVFeedObject>& object) override;
    void didTriggerMoreEventWithObject(const std::shared_ptr<QVFeedObject>& object) override;

protected:
    // The host, while it lives.
    virtual std::shared_ptr<QVFeedSubmoduleOutput> submoduleOutput() const = 0;
};

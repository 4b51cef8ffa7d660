#pragma once

#include "Platform/Navigation/ModuleOutput.h"

#include <memory>

class QVFeedObject;

// The row actions every host of a block submodule answers, each with the row's object. A host
// adopts several submodule outputs, so the module output base is shared.
class QVFeedSubmoduleOutput : public virtual platform::ModuleOutput {
public:
    virtual void shouldBookmarkObject(const std::shared_ptr<QVFeedObject>& object) = 0;
    virtual void shouldChatWithObject(const std::shared_ptr<QVFeedObject>& object) = 0;
    virtual void shouldShareObject(const std::shared_ptr<QVFeedObject>& object) = 0;
    virtual void
    didTriggerSwipeRightEventWithObject(const std::shared_ptr<QVFeedObject>& object) = 0;
    virtual void
    didTriggerSwipeLeftEventWithObject(const std::shared_ptr<QVFeedObject>& object) = 0;
    virtual void shouldReportObject(const std::shared_ptr<QVFeedObject>& object) = 0;
    virtual void shouldDownvoteObject(const std::shared_ptr<QVFeedObject>& object) = 0;
    virtual void shouldShowMoreOptionsForObject(const std::shared_ptr<QVFeedObject>& object) = 0;
};

#pragma once

#include "Classes/Presentation/Modules/FeedContent/Base/Presenter/QVFeedContentModuleInput.h"

#include <memory>

class QVFeedEvent;

// The way into the event page with the event's reference.
class QVEventModuleInput : public virtual QVFeedContentModuleInput {
public:
    virtual void configureModuleWithFeedEvent(const std::shared_ptr<QVFeedEvent>& feedEvent) = 0;
};

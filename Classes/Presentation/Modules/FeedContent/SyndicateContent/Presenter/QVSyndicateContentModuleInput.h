#pragma once

#include "Classes/Presentation/Modules/FeedContent/Base/Presenter/QVFeedContentModuleInput.h"

#include <memory>

class QVFeedObject;

// The syndicate page as its hosts configure it.
class QVSyndicateContentModuleInput : public virtual QVFeedContentModuleInput {
public:
    virtual void
    configureModuleWithFeedSyndicate(const std::shared_ptr<QVFeedObject>& feedSyndicate) = 0;
};

#pragma once

#include "Classes/Presentation/Modules/FeedContent/Base/Presenter/QVFeedContentModuleInput.h"

#include <memory>

class QVFeedObject;

// The ranking page as its hosts configure it.
class QVRankingModuleInput : public virtual QVFeedContentModuleInput {
public:
    virtual void
    configureModuleWithFeedRankings(const std::shared_ptr<QVFeedObject>& feedRanking) = 0;
};

#pragma once

#include "Platform/Navigation/ModuleOutput.h"

#include <memory>

class QVFeedObject;
class QVFeedSyndicateBannerModuleInput;

// What the host of a syndicate banner hears: a tapped banner, or none when its row has gone.
// The banner offers no row actions.
class QVFeedSyndicateBannerModuleOutput : public virtual platform::ModuleOutput {
public:
    virtual void moduleFeedSyndicateBannerDidSelectCellWithObject(
        const std::shared_ptr<QVFeedSyndicateBannerModuleInput>& module,
        const std::shared_ptr<QVFeedObject>& object) = 0;
};

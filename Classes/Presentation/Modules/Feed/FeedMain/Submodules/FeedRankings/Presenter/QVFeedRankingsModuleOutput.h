#pragma once

#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/Common/QVFeedSubmoduleOutput.h"

#include <memory>

class QVFeedRankingsModuleInput;

// What the host of a rankings section hears besides the row actions: a tapped row.
class QVFeedRankingsModuleOutput : public virtual QVFeedSubmoduleOutput {
public:
    virtual void moduleFeedRankingsDidSelectCellWithObject(
        const std::shared_ptr<QVFeedRankingsModuleInput>& module,
        const std::shared_ptr<QVFeedObject>& object) = 0;
};

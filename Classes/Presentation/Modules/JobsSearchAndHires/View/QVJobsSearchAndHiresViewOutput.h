/*
 * What a jobs section's view reports: the base events plus taps on a row or the show-more row.
 */
#pragma once

#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/Common/QVFeedContentViewOutput.h"

/* Virtual inheritance leaves a class that also reaches the base output another way with a single
   copy of it. */
class QVJobsSearchAndHiresViewOutput : public virtual QVFeedContentViewOutput {
public:
    virtual void viewDidSelectCellWithObject(const std::shared_ptr<QVFeedObject>& object) = 0;
    virtual void viewDidSelectLoadMoreCell() = 0;
};

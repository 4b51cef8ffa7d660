/*
 * Adds the tapped row to the events that content views share; the virtual base keeps one copy of
 * that part in a class that inherits it by several paths.
 */
#pragma once

#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/Common/QVFeedContentViewOutput.h"

class QVFeedRankingsViewOutput : public virtual QVFeedContentViewOutput {
public:
    virtual void viewDidSelectCellWithObject(const std::shared_ptr<QVFeedObject>& object) = 0;
};

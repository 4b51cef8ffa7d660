#pragma once

#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/Common/QVFeedSubmoduleOutput.h"

#include <memory>

class QVFeedEventsModuleInput;

// What the host of a events section hears besides the row actions: a tapped row.
class QVFeedEventsModuleOutput : public virtual QVFeedSubmoduleOutput {
public:
    virtual void
    moduleFeedEventsDidSelectCellWithObject(const std::shared_ptr<QVFeedEventsModuleInput>& module,
                                            const std::shared_ptr<QVFeedObject>& object) = 0;
};

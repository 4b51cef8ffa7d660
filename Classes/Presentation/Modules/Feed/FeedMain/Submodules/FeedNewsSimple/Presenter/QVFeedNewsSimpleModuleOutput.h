#pragma once

#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/Common/QVFeedSubmoduleOutput.h"

#include <memory>

class QVFeedNewsSimpleModuleInput;

// What the host of a simple news section hears besides the row actions: a tapped row.
class QVFeedNewsSimpleModuleOutput : public virtual QVFeedSubmoduleOutput {
public:
    virtual void moduleFeedNewsSimpleDidSelectCellWithObject(
        const std::shared_ptr<QVFeedNewsSimpleModuleInput>& module,
        const std::shared_ptr<QVFeedObject>& object) = 0;
};

#pragma once

#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/Common/QVFeedSubmoduleOutput.h"

#include <memory>

class QVFeedNewsBigModuleInput;

// What the host of a big news section hears besides the row actions: a tapped row
// and a tapped play button.
class QVFeedNewsBigModuleOutput : public virtual QVFeedSubmoduleOutput {
public:
    virtual void moduleFeedNewsBigDidSelectCellWithObject(
        const std::shared_ptr<QVFeedNewsBigModuleInput>& module,
        const std::shared_ptr<QVFeedObject>& object) = 0;
    virtual void moduleFeedNewsBigPlayVideoButtonPressedWithObject(
        const std::shared_ptr<QVFeedNewsBigModuleInput>& module,
        const std::shared_ptr<QVFeedObject>& object) = 0;
};

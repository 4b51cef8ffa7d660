#pragma once

#include "Classes/Presentation/Modules/FeedContent/Base/QVFeedContentRouterInput.h"

#include <memory>

class QVBaseObject;
class QVFirm;

// Where the profile page leads besides every content page's ways: the member's firm and a mutual
// contact, each as a pager of that one page.
class QVProfileContentRouterInput : public virtual QVFeedContentRouterInput {
public:
    using QVBaseRouterInput::showFirm;
    virtual void showFirm(const std::shared_ptr<QVFirm>& firm) = 0;
    virtual void showProfile(const std::shared_ptr<QVBaseObject>& person) = 0;
};

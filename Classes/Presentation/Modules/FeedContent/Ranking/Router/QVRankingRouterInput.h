#pragma once

#include "Classes/Presentation/Modules/FeedContent/Base/QVFeedContentRouterInput.h"

#include <memory>

class QVBaseObject;
class QVFirm;

// Where the ranking page leads besides every page's ways: a firm or a member, each as a pager of
// that one page.
class QVRankingRouterInput : public virtual QVFeedContentRouterInput {
public:
    virtual void openFirmContentModuleWithFirm(const std::shared_ptr<QVFirm>& firm) = 0;
    virtual void
    openProfileContentModuleWithProfile(const std::shared_ptr<QVBaseObject>& profile) = 0;
};

#pragma once

#include "Classes/Presentation/CommonViews/BaseViewController/QVBaseViewInput.h"

#include <memory>
#include <vector>

class KVBTableViewSectionItemProtocol;

class QVManageInterestsViewInput : public virtual QVBaseViewInput {
public:
    virtual void setupInitialState() = 0;
    // The tag groups' sections, below the screen's own title.
    virtual void
    displaySectionItems(std::vector<std::shared_ptr<KVBTableViewSectionItemProtocol>> sections) = 0;
    virtual void updateCellSizes() = 0;
    virtual void reloadTable() = 0;
    virtual void setupAccountEditNavigation() = 0;
    virtual void setupWizardNavigation() = 0;
    // The wizard's progress bar; the forward button works from 1 on. Only in the wizard.
    virtual void setNavigationProgress(double progress) = 0;
    virtual void setNextStepEnabled(bool enabled) = 0;
    virtual void showTagsLoading() = 0;
    virtual void finishTagsLoading() = 0;
    virtual void showNextStepLoading() = 0;
    virtual void finishNextStepLoading() = 0;
};

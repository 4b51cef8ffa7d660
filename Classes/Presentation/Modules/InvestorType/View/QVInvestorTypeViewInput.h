/*
 * Commands given to the investor type screen, where loading and navigation changes can be animated
 * or immediate.
 */
#pragma once

#include "Classes/Presentation/CommonViews/BaseViewController/QVBaseViewInput.h"

#include <memory>
#include <vector>

class QVInvestorType;

/* Virtual inheritance leaves one shared QVBaseViewInput in a class that also reaches it virtually
   by another path. */
class QVInvestorTypeViewInput : public virtual QVBaseViewInput {
public:
    virtual void setupInitialState() = 0;
    virtual void beginLoadingAnimated(bool animated) = 0;
    virtual void endLoadingAnimated(bool animated) = 0;
    virtual void
    displayInvestorTypes(const std::vector<std::shared_ptr<QVInvestorType>>& investorTypes) = 0;
    virtual void setupAccountEditNavigation() = 0;
    virtual void setupWizardNavigation() = 0;
    virtual void showNavigationAnimated(bool animated) = 0;
    virtual void hideNavigationAnimated(bool animated) = 0;
};

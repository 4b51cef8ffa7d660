/*
 * The commands the presenter gives the page: navigation setup, rows, selection and whether the
 * list accepts taps.
 */
#pragma once

#include "Classes/Presentation/CommonViews/BaseViewController/QVBaseViewInput.h"

#include <memory>
#include <vector>

class KVBTableViewSectionItemProtocol;

class QVInvestorLevelViewInput : public virtual QVBaseViewInput {
public:
    virtual void setupInitialState() = 0;
    /* The two navigation setups are alternatives, and the presenter calls one of them at each
       appearance. */
    virtual void setupWizardNavigation() = 0;
    virtual void setupAccountEditNavigation() = 0;
    virtual void deselectAllItems() = 0;
    virtual void
    displaySectionItems(std::vector<std::shared_ptr<KVBTableViewSectionItemProtocol>> sections) = 0;
    virtual void setUserInteractionEnabled(bool enabled) = 0;
};

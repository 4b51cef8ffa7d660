#pragma once

#include "Classes/Presentation/CommonViews/BaseViewController/QVBaseViewInput.h"

#include <memory>
#include <string>
#include <vector>

class KVBTableViewSectionItemProtocol;

class QVSearchMainViewInput : public virtual QVBaseViewInput {
public:
    using SectionItems = std::vector<std::shared_ptr<KVBTableViewSectionItemProtocol>>;

    virtual void setupInitialState() = 0;
    virtual void setupFinalState() = 0;
    virtual void showKeyboard() = 0;
    virtual void hideKeyboard() = 0;
    virtual void displaySectionItems(const SectionItems& sectionItems) = 0;
    // Tells nobody of the change.
    virtual void setSearchText(const std::string& text) = 0;
    // Shows the refresh indicator; when it was idle its pull-to-refresh event follows at once.
    virtual void triggerPullToRefresh() = 0;
    virtual void endPullToRefreshAnimation() = 0;
    virtual void enablePullToRefresh(bool enabled) = 0;
    virtual void showInitialStatePlaceholder() = 0;
    virtual void hideInitialStatePlaceholder() = 0;
    virtual void showCancelButton() = 0;
};

/*
 * Lists what the presenter can ask of the job page, from titles and patterns to rows, the alert
 * and the button's loader. The bases are virtual, so a controller that reaches them by several
 * paths holds a single copy of each.
 */
#pragma once

#include "Classes/Presentation/CommonViews/BaseViewController/QVBaseViewInput.h"
#include "Classes/Presentation/Modules/FeedContent/Base/QVFeedContentPage.h"
#include "Classes/Presentation/Modules/FeedContent/Base/QVFeedContentTableLoading.h"

#include <memory>
#include <string>
#include <vector>

class KVBTableViewSectionItemProtocol;

// The job page as its presenter drives it.
class QVJobContentViewInput : public virtual QVFeedContentTableLoading,
                              public virtual QVBaseViewInput,
                              public virtual QVFeedContentPage {
public:
    using SectionItems = std::vector<std::shared_ptr<KVBTableViewSectionItemProtocol>>;

    virtual void setupInitialState() = 0;
    virtual void setPlaceholderTitle(const std::string& title) = 0;
    virtual void showTitle(const std::string& title) = 0;
    virtual void showJobHeaderPattern() = 0;
    virtual void showSearchAndHireHeaderPattern() = 0;
    // Asks for confirmation only; the user's consent comes back as didSelectAlertApplyJobButton().
    virtual void showApplyJobAlert() = 0;
    virtual void displaySectionItems(const SectionItems& sectionItems) = 0;
    virtual void showButtonLoader() = 0;
    virtual void hideButtonLoader() = 0;
};

/*
 * Lets the presenter fill the page step by step without knowing its views: first the placeholders,
 * then the card, then the sections. The bases are virtual, so a controller that reaches them by
 * several paths has one copy of each.
 */
#pragma once

#include "Classes/Presentation/CommonViews/BaseViewController/QVBaseViewInput.h"
#include "Classes/Presentation/Modules/FeedContent/Base/QVFeedContentPage.h"
#include "Classes/Presentation/Modules/FeedContent/Base/QVFeedContentTableLoading.h"
#include "Platform/Foundation/OptionalURL.h"
#include "Platform/UI/Color.h"

#include <memory>
#include <string>
#include <vector>

class KVBTableViewSectionItemProtocol;

// The syndicate page as its presenter drives it.
class QVSyndicateContentViewInput : public virtual QVFeedContentTableLoading,
                                    public virtual QVBaseViewInput,
                                    public virtual QVFeedContentPage {
public:
    using SectionItems = std::vector<std::shared_ptr<KVBTableViewSectionItemProtocol>>;

    virtual void setupInitialState() = 0;
    virtual void setPlaceholderTitle(const std::string& title) = 0;
    virtual void setPlaceholderStatus(const std::string& status) = 0;
    virtual void setSyndicateTitle(const std::string& title) = 0;
    virtual void setSyndicateStatus(const std::string& status) = 0;
    virtual void setSyndicateStatusColor(const platform::Color& color) = 0;
    virtual void setSyndicateImageURL(const platform::OptionalURL& url) = 0;
    // Reveals the page once the rows are in the table, which happens after this call returns.
    virtual void displaySectionItems(const SectionItems& sectionItems) = 0;
    virtual void showRequestButtonLoader() = 0;
    virtual void hideRequestButtonLoader() = 0;
    // Also ends further taps on the request.
    virtual void setRequestButtonTitle(const std::string& title) = 0;
};

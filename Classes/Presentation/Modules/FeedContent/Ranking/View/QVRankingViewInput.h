/*
 * Sets out what a presenter can ask of the ranking page on top of the shared loading, base view
 * and page calls, which come in by virtual inheritance so that their common bases are not
 * duplicated.
 */
#pragma once

#include "Classes/Presentation/CommonViews/BaseViewController/QVBaseViewInput.h"
#include "Classes/Presentation/Modules/FeedContent/Base/QVFeedContentPage.h"
#include "Classes/Presentation/Modules/FeedContent/Base/QVFeedContentTableLoading.h"
#include "Platform/Foundation/OptionalURL.h"

#include <memory>
#include <string>
#include <vector>

class KVBTableViewSectionItemProtocol;

// The ranking page as its presenter drives it.
class QVRankingViewInput : public virtual QVFeedContentTableLoading,
                           public virtual QVBaseViewInput,
                           public virtual QVFeedContentPage {
public:
    using SectionItems = std::vector<std::shared_ptr<KVBTableViewSectionItemProtocol>>;

    virtual void setupInitialState() = 0;
    virtual void setPlaceholderTitle(const std::string& title) = 0;
    // Call after the view-ready event; the page's controller ignores earlier URLs.
    virtual void setCoverURL(const platform::OptionalURL& url) = 0;
    // Replaces the table's sections and uncovers them.
    virtual void displaySectionItems(const SectionItems& sectionItems) = 0;
};

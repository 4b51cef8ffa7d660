/*
 * What the presenter asks of the list screen: replace or extend its sections, read them back, and
 * run the refresh and infinite scrolling controls. The presenter counts rows and looks up the row
 * to scroll to from sectionItems, so that must match what is displayed.
 */
#pragma once

#include "Classes/Presentation/CommonViews/BaseViewController/QVBaseViewInput.h"
#include "Platform/UI/TableViewScrollPosition.h"

#include <memory>
#include <string>
#include <vector>

class KVBTableViewCellItemProtocol;
class KVBTableViewSectionItemProtocol;

class QVSearchDetailsViewInput : public virtual QVBaseViewInput {
public:
    using SectionItems = std::vector<std::shared_ptr<KVBTableViewSectionItemProtocol>>;

    virtual void setupInitialState() = 0;
    /* Replaces all sections; an empty list clears the table. */
    virtual void displaySectionItems(const SectionItems& sectionItems) = 0;
    virtual void addSectionItems(const SectionItems& sectionItems) = 0;
    virtual SectionItems sectionItems() = 0;
    virtual void scrollToCellItemInSectionItemAtScrollPosition(
        const std::shared_ptr<KVBTableViewCellItemProtocol>& cellItem,
        const std::shared_ptr<KVBTableViewSectionItemProtocol>& sectionItem,
        platform::TableViewScrollPosition position) = 0;
    virtual void triggerPullToRefresh() = 0;
    /* Called after a failed first page as well as a successful one. */
    virtual void endPullToRefreshAnimation() = 0;
    virtual void endInfiniteScrollAnimation() = 0;
    virtual void enableInfiniteScrolling(bool enabled) = 0;
    virtual void setTitle(const std::string& title) = 0;
};

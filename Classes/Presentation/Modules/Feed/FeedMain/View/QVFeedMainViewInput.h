/*
 * Pure virtual calls that fill, change and scroll a table of sections holding cells, and that run
 * its pull-to-refresh, infinite scrolling, popups and dialogs. Sections and cells travel as shared
 * pointers to item protocols, so a caller mostly names what to change by its item and now and then
 * by an index. Both bases are inherited virtually, so a screen class that also reaches them by
 * another path still holds one copy of each.
 */
#pragma once

#include "Classes/Presentation/CommonViews/BaseViewController/QVBaseViewInput.h"
#include "Classes/Presentation/CommonViews/BaseViewController/QVVideoPlayerInput.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/TableViewScrollPosition.h"

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// Forward declarations are enough, since the interface handles these types only through
// shared_ptr, which accepts an incomplete type.
class KVBTableViewCellItemProtocol;
class KVBTableViewSectionItemProtocol;
class QVActionSheetAction;

// What the feed presenter has its screen do.
class QVFeedMainViewInput : public virtual QVBaseViewInput, public virtual QVVideoPlayerInput {
public:
    using SectionItems = std::vector<std::shared_ptr<KVBTableViewSectionItemProtocol>>;
    using SectionItem = std::shared_ptr<KVBTableViewSectionItemProtocol>;
    using CellItem = std::shared_ptr<KVBTableViewCellItemProtocol>;
    using CellItems = std::vector<CellItem>;

    virtual void setupInitialState() = 0;
    // Returned by value: adding to or erasing from the result leaves the screen's own list alone,
    // but the pointers still share the same items.
    virtual SectionItems sectionItems() = 0;
    virtual void reloadSectionItems() = 0;
    virtual void displaySectionItems(const SectionItems& sectionItems) = 0;
    virtual void addSectionItems(const SectionItems& sectionItems) = 0;
    // Always makes the item the first section.
    virtual void insertSectionItemAtIndex(const SectionItem& sectionItem, size_t index) = 0;
    virtual void reloadCellItem(const CellItem& cellItem) = 0;
    virtual void hideActionsForCellItem(const CellItem& cellItem) = 0;
    virtual void insertCellItemsAtIndexesToSectionItem(const CellItems& cellItems,
                                                       const platform::TableView::IndexSet& indexes,
                                                       const SectionItem& sectionItem) = 0;
    virtual void removeCellItemsFromSectionItem(const CellItems& cellItems,
                                                const SectionItem& sectionItem) = 0;
    virtual void removeSectionItem(const SectionItem& sectionItem) = 0;
    // The index is signed here, while insertSectionItemAtIndex takes a size_t, so a caller passing
    // one value to both has to convert it.
    virtual void reloadSectionItemAtIndexWithItem(int64_t index,
                                                  const SectionItem& sectionItem) = 0;
    virtual void scrollToCellItemInSectionItemAtScrollPosition(
        const CellItem& cellItem, const SectionItem& sectionItem,
        platform::TableViewScrollPosition scrollPosition) = 0;
    virtual void showPullToRefresh() = 0;
    virtual void hidePullToRefresh() = 0;
    virtual void triggerPullToRefresh() = 0;
    virtual void endPullToRefreshAnimation() = 0;
    virtual void endInfiniteScrollAnimation() = 0;
    virtual void disableInfiniteScrolling() = 0;
    virtual void enableInfiniteScrolling() = 0;
    virtual void removeAllNews() = 0;
    virtual void showUpdateAvailablePopupWithText(const std::string& text) = 0;
    virtual void showNotificationsPopup() = 0;
    virtual void hideNotificationsPopup() = 0;
    virtual bool isScrolledToTop() = 0;
    virtual void scrollToTop() = 0;
    // Each element may hold a different type, and the receiver must any_cast to exactly the type
    // that was stored.
    virtual void showShareDialogWithProviders(std::vector<std::any> activityItems) = 0;
    virtual void
    showMoreActions(const std::vector<std::shared_ptr<QVActionSheetAction>>& actions) = 0;
};

/*
 * Sets out the calls a presenter can make on the firm page: placeholder texts, the list of
 * sections, changes to single rows and the dialogs. Sections and rows are passed as shared
 * pointers, and the same pointers serve later to say which row or section is meant.
 */
#pragma once

#include "Classes/Presentation/CommonViews/BaseViewController/QVBaseViewInput.h"
#include "Classes/Presentation/Modules/FeedContent/Base/QVFeedContentPage.h"
#include "Classes/Presentation/Modules/FeedContent/Base/QVFeedContentTableLoading.h"

#include <any>
#include <memory>
#include <string>
#include <vector>

class KVBTableViewCellItemProtocol;
class KVBTableViewSectionItemProtocol;
class QVActionSheetAction;

// The firm page as its presenter drives it.
class QVFirmContentViewInput : public virtual QVFeedContentTableLoading,
                               public virtual QVBaseViewInput,
                               public virtual QVFeedContentPage {
public:
    using SectionItems = std::vector<std::shared_ptr<KVBTableViewSectionItemProtocol>>;
    using CellItem = std::shared_ptr<KVBTableViewCellItemProtocol>;

    virtual void setupInitialState() = 0;
    // The placeholder texts can be set before there are any sections to display.
    virtual void setPlaceholderTitle(const std::string& title) = 0;
    virtual void setPlaceholderInfo(const std::string& info) = 0;
    // Returned by value, so editing the list has no effect until it is passed to
    // displaySectionItems.
    virtual SectionItems sectionItems() const = 0;
    // Takes the full list of sections for the page, not an addition to those already shown.
    virtual void displaySectionItems(const SectionItems& sectionItems) = 0;
    // The row is matched by pointer, so pass the item that was displayed, not an equal copy.
    virtual void reloadCellItem(const CellItem& cellItem) = 0;
    virtual void hideActionsForCellItem(const CellItem& cellItem) = 0;
    virtual void removeCellItemFromSectionItem(
        const CellItem& cellItem,
        const std::shared_ptr<KVBTableViewSectionItemProtocol>& section) = 0;
    virtual void
    removeSectionItem(const std::shared_ptr<KVBTableViewSectionItemProtocol>& section) = 0;
    // For rows whose height has changed while their content stays in place.
    virtual void updateTableViewInstantly() = 0;
    virtual void showShareDialogWithProviders(std::vector<std::any> providers) = 0;
    virtual void
    showMoreActions(const std::vector<std::shared_ptr<QVActionSheetAction>>& actions) = 0;
};

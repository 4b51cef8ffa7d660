#pragma once

#include "Classes/Presentation/Modules/Feed/FeedMain/Submodules/Common/QVFeedSubmoduleOutput.h"

#include <memory>
#include <vector>

class KVBTableViewCellItemProtocol;
class KVBTableViewSectionItemProtocol;
class QVJobsSearchAndHiresModuleInput;

// What the host of a jobs section hears besides the row actions: a tapped row, and the show-more
// row tapped with the rows it hid and the section it belongs to.
class QVJobsSearchAndHiresModuleOutput : public virtual QVFeedSubmoduleOutput {
public:
    using CellItem = std::shared_ptr<KVBTableViewCellItemProtocol>;

    virtual void moduleJobsSearchAndHiresDidSelectCellWithObject(
        const std::shared_ptr<QVJobsSearchAndHiresModuleInput>& module,
        const std::shared_ptr<QVFeedObject>& object) = 0;
    virtual void
    moduleJobsSearchAndHiresDidSelectShowMoreCellWithItemShouldShowCellsWithItemsInSectionWithItem(
        const std::shared_ptr<QVJobsSearchAndHiresModuleInput>& module,
        const CellItem& showMoreItem, const std::vector<CellItem>& hiddenItems,
        const std::shared_ptr<KVBTableViewSectionItemProtocol>& sectionItem) = 0;
};

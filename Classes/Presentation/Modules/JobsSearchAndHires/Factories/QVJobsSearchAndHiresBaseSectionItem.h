#pragma once

#include "Kit/KVBTableViewManager/Items/KVBTableViewSectionItem.h"

#include <memory>
#include <vector>

// A jobs section: besides its rows, the rows it still hides and the show-more row that stands
// for them (none once they are shown, or when nothing is hidden).
class QVJobsSearchAndHiresBaseSectionItem : public KVBTableViewSectionItem {
public:
    using KVBTableViewSectionItem::KVBTableViewSectionItem;

    CellItems hiddenCellItems;
    std::shared_ptr<KVBTableViewCellItemProtocol> showMoreCellItem;
};

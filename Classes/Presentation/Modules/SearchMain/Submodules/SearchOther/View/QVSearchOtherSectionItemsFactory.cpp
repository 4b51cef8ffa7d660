/*
 * Assembles a block's whole section as a flat list of rows, in the order they appear in the table.
 */
#include "Classes/Presentation/Modules/SearchMain/Submodules/SearchOther/View/QVSearchOtherSectionItemsFactory.h"

#include "Classes/BusinessLogic/Models/Feed/FeedBlocks/QVSearchBlock.h"
#include "Classes/BusinessLogic/Models/Feed/FeedObjects/QVFeedObject.h"
#include "Classes/Presentation/CommonCellItems/QVFeedSpacerTableViewCellItem.h"
#include "Classes/Presentation/CommonCellItems/Search/QVSearchBaseTableViewCellItem.h"
#include "Classes/Presentation/Modules/SearchMain/Submodules/SearchOther/View/Cells/QVSearchSectionHeaderTableViewCellItem.h"
#include "Classes/Presentation/Modules/SearchMain/Submodules/SearchOther/View/QVSearchOtherCellItemsFactory.h"
#include "Kit/KVBTableViewManager/Items/KVBTableViewSectionItem.h"

std::shared_ptr<KVBTableViewSectionItemProtocol>
QVSearchOtherSectionItemsFactory::sectionItemWithSearchBlock(
    const std::shared_ptr<QVSearchBlock>& block) {
    // No block means no section; the presenter hands this null on to its caller.
    if (!block) return nullptr;
    auto cellItemsFactory = std::make_shared<QVSearchOtherCellItemsFactory>();
    KVBTableViewSectionItemProtocol::CellItems items{
        cellItemsFactory->topSpacerCellItem(),
        cellItemsFactory->sectionHeaderCellItemForSearchBlock(block)};
    // Objects without a row are dropped silently. A block with three objects, one of them without
    // a row, gives four items: spacer, header and two results. An empty block still gives the
    // spacer and the header.
    for (const auto& object : block->getSearchObjects()) {
        if (auto row = cellItemsFactory->cellItemForSearchObject(object)) items.push_back(row);
    }
    return std::make_shared<KVBTableViewSectionItem>(std::move(items));
}

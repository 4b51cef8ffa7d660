/*
 * Makes the single rows that the section factory strings together: a spacer, a block's header and
 * a result's row. Rows for results are left to the shared QVSearchResultCellItems, whose answer is
 * returned unchanged, null included.
 */
#include "Classes/Presentation/Modules/SearchMain/Submodules/SearchOther/View/QVSearchOtherCellItemsFactory.h"

#include "Classes/Presentation/CommonCellItems/QVFeedSpacerTableViewCellItem.h"
#include "Classes/Presentation/CommonCellItems/Search/QVSearchBaseTableViewCellItem.h"
#include "Classes/Presentation/CommonCellItems/Search/QVSearchResultCellItems.h"
#include "Classes/Presentation/Modules/SearchMain/Submodules/SearchOther/View/Cells/QVSearchSectionHeaderTableViewCellItem.h"

std::shared_ptr<KVBTableViewCellItemProtocol> QVSearchOtherCellItemsFactory::topSpacerCellItem() {
    return spacerTableViewCellItemWithHeight(8);
}

std::shared_ptr<QVSearchSectionHeaderTableViewCellItem>
QVSearchOtherCellItemsFactory::sectionHeaderCellItemForSearchBlock(
    const std::shared_ptr<QVSearchBlock>& block) {
    auto item = std::make_shared<QVSearchSectionHeaderTableViewCellItem>();
    // The item shares ownership of the block, so it is still there to be reported when the header
    // is tapped later.
    item->searchBlock = block;
    return item;
}

std::shared_ptr<QVSearchBaseTableViewCellItem>
QVSearchOtherCellItemsFactory::cellItemForSearchObject(
    const std::shared_ptr<QVFeedObject>& object) {
    return QVSearchResultCellItems::cellItemForSearchObject(object);
}

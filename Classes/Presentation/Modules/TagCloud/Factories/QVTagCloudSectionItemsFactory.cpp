/*
 * Wraps the rows made by the row factory in a single table section, passing title and type through
 * untouched.
 */
#include "Classes/Presentation/Modules/TagCloud/Factories/QVTagCloudSectionItemsFactory.h"

#include "Classes/Core/Utils/QVRequired/QVRequired.h"
#include "Classes/Presentation/Modules/TagCloud/Factories/QVTagCloudCellItemsFactory.h"
#include "Kit/KVBTableViewManager/Items/KVBTableViewSectionItem.h"

std::shared_ptr<KVBTableViewSectionItem>
QVTagCloudSectionItemsFactory::sectionItemWithCollectionViewSectionItemsTitleType(
    const std::vector<std::shared_ptr<KVBCollectionViewSectionItemProtocol>>& sectionItems,
    const std::optional<std::string>& title, int32_t type) const {
    // A new section is made on each call, so callers never share one; an empty chip list yields a
    // section built from no rows.
    return std::make_shared<KVBTableViewSectionItem>(
        QVRequired(*this, cellItemsFactory, "cellItemsFactory")
            .cellItemsWithCollectionViewSectionItemsTitleType(sectionItems, title, type));
}

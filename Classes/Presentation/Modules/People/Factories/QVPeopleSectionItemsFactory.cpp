/*
 * Wraps the rows of a people section into one table section item, leaving the choice and order of
 * rows to the cell items factory.
 */
#include "Classes/Presentation/Modules/People/Factories/QVPeopleSectionItemsFactory.h"

#include "Classes/Core/Utils/QVRequired/QVRequired.h"
#include "Classes/Presentation/Modules/People/Factories/QVPeopleCellItemsFactory.h"
#include "Kit/KVBTableViewManager/Items/KVBTableViewSectionItem.h"

std::shared_ptr<KVBTableViewSectionItem> QVPeopleSectionItemsFactory::sectionItemWithObjects(
    const std::vector<std::shared_ptr<QVPeopleModuleProfile>>& people,
    const std::vector<std::shared_ptr<KVBCollectionViewSectionItem>>& collectionSectionItems,
    const std::optional<std::string>& title, int64_t type) {
    // Of the people only their number is used, as the count for the header; the cards themselves
    // come in through collectionSectionItems. A new section is made on each call.
    return std::make_shared<KVBTableViewSectionItem>(
        QVRequired(*this, cellItemsFactory, "cellItemsFactory")
            .cellItemsWithObjectsCount(people.size(), collectionSectionItems, title, type));
}

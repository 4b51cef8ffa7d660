/*
 * Wraps the card items made by the cell factory in one section and sets the gaps around them.
 */
#include "Classes/Presentation/Modules/People/Submodule/Factories/QVPeopleSubmoduleSectionItemsFactory.h"

#include "Classes/Core/Utils/QVRequired/QVRequired.h"
#include "Classes/Presentation/Modules/People/Submodule/Factories/QVPeopleSubmoduleCellItemsFactory.h"
#include "Kit/KVBCollectionViewManager/Items/KVBCollectionViewSectionItem.h"

std::shared_ptr<KVBCollectionViewSectionItem>
QVPeopleSubmoduleSectionItemsFactory::sectionItemWithCellItemsFromObjects(
    const std::vector<std::shared_ptr<QVPeopleModuleProfile>>& people, uint64_t limit) const {
    // The cell factory must be set before the first call; the people and the limit go to it
    // unchanged.
    auto section = std::make_shared<KVBCollectionViewSectionItem>(
        QVRequired(*this, cellItemsFactory, "cellItemsFactory")
            .cellItemsFromObjects(people, limit));
    section->insets = {0, kSpacing, 0, kSpacing};
    // In a flow layout that scrolls sideways, the line spacing is the gap between neighbouring
    // cards of a single row.
    section->minimumLineSpacing = kSpacing;
    section->minimumInteritemSpacing = kSpacing;
    return section;
}

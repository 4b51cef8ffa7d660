/*
 * Wraps the chips for a list of tags in one new section, whose constructor sets the insets and
 * spacing. The chips themselves come from the injected cellItemsFactory, which must be set before
 * the first call.
 */
#include "Classes/Presentation/Modules/TagCloud/Submodule/Factories/QVTagCloudSubmoduleSectionItemsFactory.h"

#include "Classes/Core/Utils/QVRequired/QVRequired.h"
#include "Classes/Presentation/Modules/TagCloud/Submodule/Factories/QVTagCloudSubmoduleCellItemsFactory.h"
#include "Classes/Presentation/Modules/TagCloud/Submodule/View/Cells/QVTagCloudSubmoduleBaseCollectionViewSectionItem.h"

std::shared_ptr<QVTagCloudSubmoduleBaseCollectionViewSectionItem>
QVTagCloudSubmoduleSectionItemsFactory::sectionItemWithCellItemsFromObjects(
    const std::vector<std::shared_ptr<QVTagCloudItem>>& tags) const {
    return std::make_shared<QVTagCloudSubmoduleBaseCollectionViewSectionItem>(
        QVRequired(*this, cellItemsFactory, "cellItemsFactory").cellItemsFromObjects(tags));
}

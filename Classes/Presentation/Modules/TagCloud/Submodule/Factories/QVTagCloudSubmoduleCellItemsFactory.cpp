/*
 * Turns a list of tags into chip items that share ownership of their tags. The items come back
 * without selection handlers; the presenter has the view attach those afterwards.
 */
#include "Classes/Presentation/Modules/TagCloud/Submodule/Factories/QVTagCloudSubmoduleCellItemsFactory.h"

#include "Classes/Presentation/Modules/TagCloud/Submodule/View/Cells/QVTagCloudSubmoduleBaseCollectionViewCellItem.h"

std::vector<std::shared_ptr<KVBCollectionViewCellItemProtocol>>
QVTagCloudSubmoduleCellItemsFactory::cellItemsFromObjects(
    const std::vector<std::shared_ptr<QVTagCloudItem>>& tags) const {
    std::vector<std::shared_ptr<KVBCollectionViewCellItemProtocol>> items;
    items.reserve(tags.size());
    for (const auto& tag : tags) {
        // A null tag still gets a chip, so positions in the result match positions in tags; an
        // empty list gives an empty result.
        auto chip = std::make_shared<QVTagCloudSubmoduleBaseCollectionViewCellItem>();
        chip->object = tag;
        items.push_back(chip);
    }
    return items;
}

/*
 * Puts the rows of all the syndicates given into one section, which is returned even when there
 * are no rows. The cell items factory must be set before the call.
 */
#include "Classes/Presentation/Modules/FeedContent/SyndicateContent/Presenter/QVSyndicateContentSectionItemsFactory.h"

#include "Classes/Core/Utils/QVRequired/QVRequired.h"
#include "Classes/Presentation/Modules/FeedContent/SyndicateContent/Presenter/QVSyndicateContentCellItemsFactory.h"
#include "Kit/KVBTableViewManager/Items/KVBTableViewSectionItem.h"

std::vector<std::shared_ptr<KVBTableViewSectionItemProtocol>>
QVSyndicateContentSectionItemsFactory::sectionItemsForObjects(
    const std::vector<std::shared_ptr<QVSyndicate>>& syndicates) const {
    return {std::make_shared<KVBTableViewSectionItem>(
        QVRequired(*this, cellItemsFactory, "cellItemsFactory").cellItemsFromObjects(syndicates))};
}

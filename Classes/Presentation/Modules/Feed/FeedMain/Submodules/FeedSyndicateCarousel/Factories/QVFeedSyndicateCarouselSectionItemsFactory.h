/*
 * Declares the step between the collection's strips and the table section that shows them.
 */
#pragma once

#include <memory>
#include <vector>

class KVBCollectionViewSectionItem;
class KVBTableViewSectionItem;
class QVFeedSyndicateCarouselCellItemsFactory;

class QVFeedSyndicateCarouselSectionItemsFactory {
public:
    /* Required: building a section goes through it. */
    std::shared_ptr<QVFeedSyndicateCarouselCellItemsFactory> cellItemsFactory;

    std::shared_ptr<KVBTableViewSectionItem> sectionItemWithCollectionViewSectionItems(
        const std::vector<std::shared_ptr<KVBCollectionViewSectionItem>>& sectionItems) const;
};

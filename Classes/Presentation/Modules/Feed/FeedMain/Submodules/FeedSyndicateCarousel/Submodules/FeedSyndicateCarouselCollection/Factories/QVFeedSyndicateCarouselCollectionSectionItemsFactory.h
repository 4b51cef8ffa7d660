#pragma once

#include <memory>
#include <vector>

class KVBCollectionViewSectionItem;
class QVFeedObject;
class QVFeedSyndicateCarouselCollectionCellItemsFactory;

// The collection section of the cards; the carousel row sets its spacing and insets.
class QVFeedSyndicateCarouselCollectionSectionItemsFactory {
public:
    std::shared_ptr<QVFeedSyndicateCarouselCollectionCellItemsFactory> cellItemsFactory;

    std::shared_ptr<KVBCollectionViewSectionItem> sectionItemWithCellItemsFromObjects(
        const std::vector<std::shared_ptr<QVFeedObject>>& objects) const;
};

#pragma once

#include "Classes/Presentation/BaseCellItemsFactory/QVBaseCellItemsFactory.h"

#include <memory>
#include <vector>

class KVBCollectionViewSectionItem;
class KVBTableViewCellItemProtocol;
class QVFeedSyndicateCarouselBaseTableViewCellItemAssembly;

// The rows of a carousel section: a spacer, one carousel row per strip of cards, a spacer.
class QVFeedSyndicateCarouselCellItemsFactory : public QVBaseCellItemsFactory {
public:
    static constexpr double kSpacerHeight = 8;

    std::shared_ptr<QVFeedSyndicateCarouselBaseTableViewCellItemAssembly>
        assemblyTableViewCellItemFeedSyndicateCarouselModule;

    std::vector<std::shared_ptr<KVBTableViewCellItemProtocol>>
    cellItemsWithCollectionViewSectionItems(
        const std::vector<std::shared_ptr<KVBCollectionViewSectionItem>>& sectionItems);
};

#pragma once

#include "Platform/Navigation/ModuleInput.h"

#include <memory>
#include <vector>

class KVBCollectionViewSectionItem;
class QVFeedObject;

// What the syndicate carousel asks of its cards: one collection section for its syndicates.
class QVFeedSyndicateCarouselCollectionModuleInput : public platform::ModuleInput {
public:
    virtual void configureModule() = 0;
    // One card per syndicate, in order, with its tap wired.
    virtual std::shared_ptr<KVBCollectionViewSectionItem> sectionItemWithCellItemsFromObjects(
        const std::vector<std::shared_ptr<QVFeedObject>>& objects) = 0;
};

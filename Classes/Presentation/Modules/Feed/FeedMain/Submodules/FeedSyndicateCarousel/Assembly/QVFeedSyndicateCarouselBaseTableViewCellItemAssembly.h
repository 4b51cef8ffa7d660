#pragma once

#include "Platform/Container/Assembly.h"
#include "Platform/Container/InitialAssembly.h"

#include <memory>

class QVFeedSyndicateCarouselBaseTableViewCellItem;
class QVFeedSyndicateCarouselBaseTableViewCellItemDataDisplayManager;

// Makes the carousel rows: every call gives a new row with a data display manager of its own.
class QVFeedSyndicateCarouselBaseTableViewCellItemAssembly final
    : public platform::Assembly,
      public platform::InitialAssembly {
public:
    std::shared_ptr<QVFeedSyndicateCarouselBaseTableViewCellItem>
    cellItemFeedSyndicateCarouselModule();
    std::shared_ptr<QVFeedSyndicateCarouselBaseTableViewCellItemDataDisplayManager>
    cellItemDataDisplayManagerFeedSyndicateCarouselModule();

protected:
    void declare() override;
};

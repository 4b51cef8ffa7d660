#pragma once

#include "Classes/Presentation/Modules/Base/QVScreenAssembly.h"

#include <memory>

class QVFeedSyndicateCarouselBaseTableViewCellItem;
class QVFeedSyndicateCarouselBaseTableViewCellItemDataDisplayManager;

// Makes the carousel rows: every call gives a new row with a data display manager of its own.
class QVFeedSyndicateCarouselBaseTableViewCellItemAssembly final : public QVScreenAssembly {
public:
    std::shared_ptr<QVFeedSyndicateCarouselBaseTableViewCellItem>
    cellItemFeedSyndicateCarouselModule();
    std::shared_ptr<QVFeedSyndicateCarouselBaseTableViewCellItemDataDisplayManager>
    cellItemDataDisplayManagerFeedSyndicateCarouselModule();

protected:
    void declare() override;
};

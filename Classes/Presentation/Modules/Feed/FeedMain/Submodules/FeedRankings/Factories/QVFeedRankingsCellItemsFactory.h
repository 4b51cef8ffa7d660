#pragma once

#include "Classes/Presentation/BaseCellItemsFactory/QVBaseCellItemsFactory.h"

#include <memory>
#include <vector>

class KVBTableViewCellItemProtocol;
class QVFeedObject;

// The rows of a rankings section: a spacer, one row per item in order, a spacer; the two spacers
// stay for a block without items.
class QVFeedRankingsCellItemsFactory : public QVBaseCellItemsFactory {
public:
    static constexpr double kTopSpacerHeight = 8;
    static constexpr double kBottomSpacerHeight = 8;

    std::vector<std::shared_ptr<KVBTableViewCellItemProtocol>>
    cellItemsFromObjects(const std::vector<std::shared_ptr<QVFeedObject>>& objects);
};

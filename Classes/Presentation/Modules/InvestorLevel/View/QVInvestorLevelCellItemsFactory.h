#pragma once

#include <memory>
#include <vector>

class KVBTableViewCellItemProtocol;
class QVInvestorLevel;

// A row per level, in the given order.
class QVInvestorLevelCellItemsFactory final {
public:
    std::vector<std::shared_ptr<KVBTableViewCellItemProtocol>>
    cellItemsWithInvestorLevels(const std::vector<std::shared_ptr<QVInvestorLevel>>& levels);
};

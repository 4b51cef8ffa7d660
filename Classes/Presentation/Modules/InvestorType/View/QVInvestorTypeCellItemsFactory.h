#pragma once

#include <memory>
#include <vector>

class KVBTableViewCellItemProtocol;
class QVInvestorType;
class QVInvestorTypeDataDisplayManagerInput;

// One row per type: the opened node as a root row, the others as plain rows.
class QVInvestorTypeCellItemsFactory
    : public std::enable_shared_from_this<QVInvestorTypeCellItemsFactory> {
public:
    std::weak_ptr<QVInvestorTypeDataDisplayManagerInput> output;

    std::vector<std::shared_ptr<KVBTableViewCellItemProtocol>>
    cellItemsFromObjects(const std::vector<std::shared_ptr<QVInvestorType>>& types);
};

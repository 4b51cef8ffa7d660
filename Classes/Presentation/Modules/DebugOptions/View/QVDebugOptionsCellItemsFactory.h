#pragma once

#include <any>
#include <memory>
#include <vector>

class KVBTableViewCellItemProtocol;
class QVDebugOptionsDataDisplayManagerInput;

// The five rows, each sending its selection to the output.
class QVDebugOptionsCellItemsFactory final {
public:
    std::weak_ptr<QVDebugOptionsDataDisplayManagerInput> output;

    std::vector<std::shared_ptr<KVBTableViewCellItemProtocol>>
    cellItemsFromObjects(const std::vector<std::any>& objects);
};

#pragma once

#include <memory>
#include <vector>

class KVBTableViewCellItemProtocol;
class QVManageInterestsDataDisplayManagerInput;

// The rows of the interests screen's own: the room under its title.
class QVManageInterestsCellItemsFactory final {
public:
    static constexpr double kTitleSpacerHeight = 120;

    std::weak_ptr<QVManageInterestsDataDisplayManagerInput> output;

    std::vector<std::shared_ptr<KVBTableViewCellItemProtocol>> titleCellItems();
};

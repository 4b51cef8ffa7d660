#pragma once

#include <memory>
#include <vector>

class KVBTableViewSectionItemProtocol;
class QVManageInterestsCellItemsFactory;
class QVManageInterestsDataDisplayManagerInput;

// The section above the tag groups that keeps the room for the title.
class QVManageInterestsSectionItemsFactory final {
public:
    std::shared_ptr<QVManageInterestsCellItemsFactory> cellItemsFactory;
    std::weak_ptr<QVManageInterestsDataDisplayManagerInput> output;

    std::vector<std::shared_ptr<KVBTableViewSectionItemProtocol>> titleSectionItems();
};

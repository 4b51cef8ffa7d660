#pragma once

#include "Platform/Navigation/ModuleInput.h"

#include <memory>
#include <vector>

class KVBTableViewSectionItemProtocol;
class QVRankingItem;

// The ranked members' rows, as the ranking page asks for them.
class QVRankingListModuleInput : public platform::ModuleInput {
public:
    virtual void configureModule() = 0;
    // A new section of newly wired rows, one per member in the given order.
    virtual std::shared_ptr<KVBTableViewSectionItemProtocol> sectionItemWithCellItemsFromObjects(
        const std::vector<std::shared_ptr<QVRankingItem>>& items) = 0;
};

#pragma once

#include "Platform/Navigation/ModuleInput.h"

#include <memory>
#include <vector>

class KVBTableViewSectionItemProtocol;
class QVSearchTerm;

// One table section of the member's last searches, for the search screen's table.
class QVSearchLastSearchesModuleInput : public platform::ModuleInput {
public:
    using Terms = std::vector<std::shared_ptr<QVSearchTerm>>;

    virtual void configureModule() = 0;
    virtual std::shared_ptr<KVBTableViewSectionItemProtocol>
    sectionItemWithCellItemsFromObjects(const Terms& objects) = 0;
};

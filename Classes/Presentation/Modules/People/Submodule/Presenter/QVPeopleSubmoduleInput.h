#pragma once

#include "Platform/Navigation/ModuleInput.h"

#include <cstdint>
#include <memory>
#include <vector>

class KVBCollectionViewSectionItem;
class QVPeopleModuleProfile;

// The cards of one people carousel, as the people section module asks for them.
class QVPeopleSubmoduleInput : public platform::ModuleInput {
public:
    virtual void configureModule() = 0;
    // A new section with newly wired cards on every call; limit 0 shows everybody.
    virtual std::shared_ptr<KVBCollectionViewSectionItem> sectionItemWithCellItemsFromObjects(
        const std::vector<std::shared_ptr<QVPeopleModuleProfile>>& people, uint64_t limit) = 0;
};

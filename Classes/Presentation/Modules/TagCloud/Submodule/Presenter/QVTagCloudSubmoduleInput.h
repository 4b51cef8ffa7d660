#pragma once

#include "Platform/Navigation/ModuleInput.h"

#include <memory>
#include <vector>

class QVTagCloudItem;
class QVTagCloudSubmoduleBaseCollectionViewSectionItem;

// The chips of one tag cloud, as the tag cloud module asks for them.
class QVTagCloudSubmoduleInput : public platform::ModuleInput {
public:
    virtual void configureModule() = 0;
    // A new section with newly wired chips on every call; it only makes items, so any thread may
    // ask.
    virtual std::shared_ptr<QVTagCloudSubmoduleBaseCollectionViewSectionItem>
    sectionItemWithCellItemsFromObjects(
        const std::vector<std::shared_ptr<QVTagCloudItem>>& tags) = 0;
};

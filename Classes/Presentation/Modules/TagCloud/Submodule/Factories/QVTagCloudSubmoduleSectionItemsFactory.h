/*
 * Declares the step between the chip presenter, which asks for a whole section, and the factory
 * that makes the single chips.
 */
#pragma once

#include <memory>
#include <vector>

class QVTagCloudItem;
class QVTagCloudSubmoduleBaseCollectionViewSectionItem;
class QVTagCloudSubmoduleCellItemsFactory;

class QVTagCloudSubmoduleSectionItemsFactory {
public:
    /* Injected by the assembly and shared, not created here; the method below cannot work without
       it. */
    std::shared_ptr<QVTagCloudSubmoduleCellItemsFactory> cellItemsFactory;

    std::shared_ptr<QVTagCloudSubmoduleBaseCollectionViewSectionItem>
    sectionItemWithCellItemsFromObjects(
        const std::vector<std::shared_ptr<QVTagCloudItem>>& tags) const;
};

/*
 * Declares the factory that turns people into a carousel section with its spacing already set.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

class KVBCollectionViewSectionItem;
class QVPeopleModuleProfile;
class QVPeopleSubmoduleCellItemsFactory;

// One carousel section: 16 points before, between and after the cards.
class QVPeopleSubmoduleSectionItemsFactory {
public:
    static constexpr double kSpacing = 16;

    // Has to be filled in from outside before a section is asked for.
    std::shared_ptr<QVPeopleSubmoduleCellItemsFactory> cellItemsFactory;

    std::shared_ptr<KVBCollectionViewSectionItem> sectionItemWithCellItemsFromObjects(
        const std::vector<std::shared_ptr<QVPeopleModuleProfile>>& people, uint64_t limit) const;
};

/*
 * Declares the factory that turns people, carousel contents, a title and a type into a single
 * table section. It keeps nothing between calls except the pointer to the cell items factory.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class KVBCollectionViewSectionItem;
class KVBTableViewSectionItem;
class QVPeopleCellItemsFactory;
class QVPeopleModuleProfile;

// A people section without header or footer titles of its own.
class QVPeopleSectionItemsFactory {
public:
    // Must be set before sectionItemWithObjects is called, which gets every row from it.
    std::shared_ptr<QVPeopleCellItemsFactory> cellItemsFactory;

    std::shared_ptr<KVBTableViewSectionItem> sectionItemWithObjects(
        const std::vector<std::shared_ptr<QVPeopleModuleProfile>>& people,
        const std::vector<std::shared_ptr<KVBCollectionViewSectionItem>>& collectionSectionItems,
        const std::optional<std::string>& title, int64_t type);
};

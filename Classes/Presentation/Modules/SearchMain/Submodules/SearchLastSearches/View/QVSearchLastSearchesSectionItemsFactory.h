/*
 * Builder of one table section from search terms, working through a row factory.
 */
#pragma once

#include <memory>
#include <vector>

class KVBTableViewSectionItemProtocol;
class QVSearchLastSearchesCellItemsFactory;
class QVSearchTerm;

class QVSearchLastSearchesSectionItemsFactory final {
public:
    /* Has to be set before the first section is built. */
    std::shared_ptr<QVSearchLastSearchesCellItemsFactory> cellItemsFactory;

    std::shared_ptr<KVBTableViewSectionItemProtocol>
    sectionItemWithCellItemsFromObjects(const std::vector<std::shared_ptr<QVSearchTerm>>& objects);
};

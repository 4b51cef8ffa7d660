/*
 * Declares the factory the presenter calls to get a finished section from a list of terms.
 */
#pragma once

#include <memory>
#include <vector>

class KVBTableViewSectionItemProtocol;
class QVSearchAutocompleteCellItemsFactory;
class QVSearchTerm;

class QVSearchAutocompleteSectionItemsFactory final {
public:
    /* Has to be assigned before the first call below. */
    std::shared_ptr<QVSearchAutocompleteCellItemsFactory> cellItemsFactory;

    std::shared_ptr<KVBTableViewSectionItemProtocol>
    sectionItemWithCellItemsFromObjects(const std::vector<std::shared_ptr<QVSearchTerm>>& objects);
};

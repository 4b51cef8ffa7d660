/*
 * Separates making a section from making its rows, which it leaves to the cell factory.
 */
#pragma once

#include <memory>
#include <vector>

class KVBTableViewSectionItem;
class QVInfo;
class QVInfoCellItemsFactory;

class QVInfoSectionItemsFactory {
public:
    /* Must be set before a section is asked for. */
    std::shared_ptr<QVInfoCellItemsFactory> cellItemsFactory;

    std::shared_ptr<KVBTableViewSectionItem>
    sectionItemWithCellItemsFromObjects(const std::vector<std::shared_ptr<QVInfo>>& pairs) const;
};

/*
 * Declares the step that turns terms into row items, which the section items factory then wraps in
 * a section.
 */
#pragma once

#include "Kit/KVBTableViewManager/Items/KVBTableViewSectionItemProtocol.h"

#include <memory>
#include <vector>

class QVSearchTerm;

class QVSearchAutocompleteCellItemsFactory final {
public:
    KVBTableViewSectionItemProtocol::CellItems
    cellItemsFromObjects(const std::vector<std::shared_ptr<QVSearchTerm>>& objects);
};

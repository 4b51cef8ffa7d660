/*
 * Declares the step between presenter and cell factory, which makes a new section on each call.
 */
#pragma once

#include <memory>
#include <vector>

class KVBTableViewSectionItem;
class QVDocument;
class QVDocumentsCellItemsFactory;

class QVDocumentsSectionItemsFactory {
public:
    /* Has to be set before a section is requested. */
    std::shared_ptr<QVDocumentsCellItemsFactory> cellItemsFactory;

    std::shared_ptr<KVBTableViewSectionItem> sectionItemWithCellItemsFromObjects(
        const std::vector<std::shared_ptr<QVDocument>>& documents) const;
};

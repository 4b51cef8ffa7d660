#pragma once

#include <memory>
#include <vector>

class KVBTableViewCellItemProtocol;
class QVDocument;

// A 16-point spacer, the title "PROTECTED DOCUMENTS", a row per document, a 16-point spacer.
class QVDocumentsCellItemsFactory {
public:
    std::vector<std::shared_ptr<KVBTableViewCellItemProtocol>>
    cellItemsFromObjects(const std::vector<std::shared_ptr<QVDocument>>& documents) const;
};

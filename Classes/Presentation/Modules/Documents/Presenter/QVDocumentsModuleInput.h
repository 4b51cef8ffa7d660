#pragma once

#include "Classes/Presentation/Protocols/QVSubmoduleInput.h"

#include <memory>
#include <vector>

class KVBTableViewSectionItem;
class QVDocument;

// A documents section: the title "PROTECTED DOCUMENTS" and a row per document. A tapped
// document goes to the host, which opens it.
class QVDocumentsModuleInput : public QVSubmoduleInput {
public:
    virtual void configureModule() = 0;
    virtual std::shared_ptr<KVBTableViewSectionItem> sectionItemWithCellItemsFromObjects(
        const std::vector<std::shared_ptr<QVDocument>>& documents) = 0;
};

#pragma once

#include "Classes/Presentation/Modules/Documents/View/QVDocumentsViewInput.h"

#include <memory>

class QVDocumentsViewOutput;

// Wires the document rows: a tap deselects the row, then reports its document. The title and
// spacers hear nothing.
class QVDocumentsDataDisplayManager final
    : public QVDocumentsViewInput,
      public std::enable_shared_from_this<QVDocumentsDataDisplayManager> {
public:
    std::weak_ptr<QVDocumentsViewOutput> output;

    void setupInitialState() override {}
    void setupEventsHandlingForSectionItems(
        const std::vector<std::shared_ptr<KVBTableViewSectionItem>>& sectionItems) override;
};

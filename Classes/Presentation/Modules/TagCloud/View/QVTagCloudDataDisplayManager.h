#pragma once

#include "Classes/Presentation/Modules/TagCloud/View/QVTagCloudViewInput.h"

#include <memory>

class QVTagCloudViewOutput;

// Wires the cloud rows' show-more; the title and spacers hear nothing.
class QVTagCloudDataDisplayManager final
    : public QVTagCloudViewInput,
      public std::enable_shared_from_this<QVTagCloudDataDisplayManager> {
public:
    std::weak_ptr<QVTagCloudViewOutput> output;

    void setupInitialState() override {}
    void setupEventsHandlingForSectionItems(
        const std::vector<std::shared_ptr<KVBTableViewSectionItem>>& sectionItems) override;
};
